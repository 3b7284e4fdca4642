// The window's menu items about the players' progress: its window, and the store written out, read in and
// cleared.
#include "TfTL.h"

#include "ui_TfTL.h"

void TfTL::mFileProgressClick() {}

void TfTL::mFileProgressExportClick() {}

void TfTL::mFileProgressImportClick() {}

void TfTL::mFileProgressDeleteClick() {}
