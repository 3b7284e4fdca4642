#pragma once

#include "ReadOnlyFile.h"

#include <cstdio>
#include <jpeglib.h>
#include <vector>

// Feeds libjpeg from a ReadOnlyFile in chunks, starting with bytes already read from it (the head that told
// it is a JPEG): the tool reads every file the one way the quiz does. A file that ends early gives libjpeg's
// own warning of a premature end, as its stdio source does; a failed read ends decoding with its error.
class JpegFileSource
{
public:
    JpegFileSource(const ReadOnlyFile &file, std::vector<unsigned char> head);
    JpegFileSource(const JpegFileSource &) = delete;
    JpegFileSource &operator=(const JpegFileSource &) = delete;

    // The source to set as info.src; it lives as long as this object.
    jpeg_source_mgr *manager() { return &source.manager; }

private:
    // libjpeg sees only the manager, the first member, and finds the rest through it.
    struct Source
    {
        jpeg_source_mgr manager;
        JpegFileSource *owner;
    };
    static boolean Fill(j_decompress_ptr info);
    static void Skip(j_decompress_ptr info, long count);

    Source source{};
    const ReadOnlyFile &file;
    std::vector<unsigned char> chunk;
};
