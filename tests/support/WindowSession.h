#pragma once

#include "TestBirds.h"
#include "TfTLProbe.h"

// A main window opened, and shown, on a folder of test birds.
struct WindowSession
{
    explicit WindowSession(const std::vector<TestBird> &birds = GardenBirds())
        : folder(birds), window(folder.path()), p(window)
    {
        window.show();
    }

    BirdFolder folder; // first: the window reads its files while it is built
    TfTL window;
    TfTLProbe p;
};
