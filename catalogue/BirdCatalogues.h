#pragma once

#include "TTLRecord.h"

// The two catalogues of one quiz: the same birds in the same order, with German and with English names.
struct BirdCatalogues
{
    TTLRecords german;
    TTLRecords english;
};
