// Any bytes as the picture a project names (its project picture, its company logo,
// an element's plan), loaded the way the program loads each: a picture or the
// loader's refusal, never more; the logo's placement stays inside its area.
#include "FuzzSupport.h"
#include "SrcBA/ReportPictures.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    (void)app;
    TMessageBoxScript boxes; // records the load errors instead of showing them
    // The plan and the project picture: the picture of an image control.
    const std::string path = InputFile(data, size, TInputChoices(InputText(data, size)).Flip() ? "p.jpg" : "p.png");
    TImage plan(nullptr);
    try {
        plan.Picture->LoadFromFile(path);
        Require(plan.Picture->Width() > 0 && plan.Picture->Height() > 0, "a loaded picture has a size");
    } catch (const std::runtime_error &) {
    }
    // The logo of the report pages, at the page scales of screen and PDF.
    for (double scale : {1.0, 2.5}) {
        TImage logo(nullptr);
        LoadReportLogo(path, &logo, scale);
        if (logo.Visible)
            Require(logo.Left.Get() >= 0 && logo.Width.Get() <= kLogoAreaWidth && logo.Height.Get() <= kLogoAreaHeight,
                    "a shown logo stays in its area");
    }
    return 0;
}
