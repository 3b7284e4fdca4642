#pragma once

#include <QLocale>
#include <QTranslator>

// Puts the tool's messages into the language of locale for as long as it lives: German for a German locale,
// English otherwise. The English translation holds only the plural forms ("1 bird", "2 birds"), which the
// English source texts leave to it. Needs a running QCoreApplication.
class ToolTranslation
{
public:
    explicit ToolTranslation(const QLocale &locale);
    ~ToolTranslation();
    ToolTranslation(const ToolTranslation &) = delete;
    ToolTranslation &operator=(const ToolTranslation &) = delete;

private:
    QTranslator tool;
    QTranslator qt; // Qt's own words, such as an image reader's reason
};
