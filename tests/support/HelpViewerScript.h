#pragma once
// A desktop with a PDF viewer: help buttons open their documents through it, and the
// test reads which one a button opened.
#include "platform/Shell.h"

#include <string>

class THelpViewerScript : public TShellScript {
public:
    THelpViewerScript()
    {
        QueryAnswer = [](const std::string &line) -> std::string {
            if (line.rfind("xdg-mime query filetype ", 0) == 0)
                return "application/pdf";
            return line == "xdg-mime query default application/pdf" ? "org.gnome.Evince.desktop" : "";
        };
    }
    // The document opened last, from its folder "Help/" on ("" when none was opened).
    std::string Opened() const
    {
        if (Started.empty() || Started.back().Arguments.empty())
            return "";
        const std::string &path = Started.back().Arguments.back();
        const std::size_t at = path.rfind("/Help/");
        return at == std::string::npos ? path : path.substr(at + 1);
    }
};
