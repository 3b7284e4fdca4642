#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where qt_add_translations puts the tool's translations among the program's resources.
const QString TranslationFolder = QStringLiteral(":/i18n");

} // namespace

ToolTranslation::ToolTranslation(const QLocale &locale)
{
    // A locale without a translation of its own, "C" among them, gets the English plural forms.
    if (tool.load(locale, QStringLiteral("tirilo-catalog"), QStringLiteral("_"), TranslationFolder) ||
        tool.load(QStringLiteral("tirilo-catalog_en"), TranslationFolder))
        QCoreApplication::installTranslator(&tool);
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

ToolTranslation::~ToolTranslation()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&tool);
}
