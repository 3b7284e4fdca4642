#pragma once

#include "TTLRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A made-up catalogue: the German and the English file's records, the same birds in the same order.
struct GeneratedCatalogue
{
    std::vector<TTLRecord> german;
    std::vector<TTLRecord> english;
};

// count birds with names built from common word parts, every bird in every level so that each level holds
// all of them; umlaut spellings, the English phrases that simplification drops and names that differ only
// in case all occur. The same seed gives the same catalogue.
GeneratedCatalogue GenerateBirds(int count, unsigned seed = 8);

// A JPEG of width x height pixels that compresses like a photograph (soft shapes, fine grain), quality 85.
QByteArray PhotoLikeJpeg(int width = 400, int height = 400);

// Writes "tirilo.dat", "avikon.dat" and, under "pics", the picture of every bird into folder; all pictures
// are hard links to one photo, so 11,000 birds cost one file's space. Returns false on any failure.
bool WriteBirdFolder(const QString &folder, const GeneratedCatalogue &birds, const QByteArray &jpeg);
