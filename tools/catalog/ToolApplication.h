#pragma once

#include <QCoreApplication>

#include <memory>

// The Qt application the tool needs, started where none runs yet: a core application for the translation
// of its messages, or for printing a sheet a QGuiApplication, whose fonts text on a page needs. That one
// runs on the offscreen platform, whatever QT_QPA_PLATFORM says: it shows nothing and needs no display.
class ToolApplication
{
public:
    explicit ToolApplication(bool printing);
    ToolApplication(const ToolApplication &) = delete;
    ToolApplication &operator=(const ToolApplication &) = delete;

    // True when the application that runs can print: it is a QGuiApplication.
    static bool canPrint();

private:
    char name[15] = "tirilo-catalog";
    char platformOption[10] = "-platform";
    char platform[10] = "offscreen";
    char *argv[4] = {name, platformOption, platform, nullptr};
    int argc = 3;
    std::unique_ptr<QCoreApplication> application;
};
