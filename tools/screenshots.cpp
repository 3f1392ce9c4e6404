// Takes the README's pictures of Tessaly: for each scene it starts the
// program, prepares the window as the scene says, and writes the main
// window's rectangle, as the screen shows it, to <scene>.bmp in the current
// directory. tools/screenshots.sh runs it under Wine and makes the PNGs.
//
//   tessaly_screenshots.exe [scene...]     (no scene: all of them)
#include "driver.h"
#include "page_ids.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A scene: the picture's name and what to do to the freshly started window
// before it is taken. To picture a calculator, add a row that selects its
// tab and fills in an example.
struct Scene {
    const char *name;
    void (*prepare)(Tessaly &app);
};

void AsStarted(Tessaly &)
{
}

// One worked example per calculator, computed with OK; units by index.

void Resonance(Tessaly &app)  // 5033.069824 kHz
{
    app.SelectTab("&Resonance");
    app.SetText(IDC_RESONANCE_INDUCTANCE, "10");    // uh
    app.SetText(IDC_RESONANCE_CAPACITANCE, "100");  // pf
    app.PressOK();
}

void CapacitiveReactance(Tessaly &app)  // 227.370911 Ohms
{
    app.SelectTab("&Capacitive Reactance");
    app.SetText(IDC_REACTANCE_FREQUENCY, "7");  // mHz
    app.SetText(IDC_REACTANCE_COMPONENT, "100");
    app.ChooseUnit(IDC_REACTANCE_COMPONENT_UNIT, 1);  // pf
    app.PressOK();
}

void InductiveReactance(Tessaly &app)  // 439.809998 Ohms
{
    app.SelectTab("&Inductive Reactance");
    app.SetText(IDC_REACTANCE_FREQUENCY, "7");  // mHz
    app.SetText(IDC_REACTANCE_COMPONENT, "10");
    app.ChooseUnit(IDC_REACTANCE_COMPONENT_UNIT, 1);  // uh
    app.PressOK();
}

void Wavelength(Tessaly &app)  // 21.428572, 42.857143, 85.714287 meters
{
    app.SelectTab("&Wavelength");
    app.SetText(IDC_WAVELENGTH_FREQUENCY, "3.5");  // mHz, velocity factor 1.0
    app.PressOK();
}

void AirInductor(Tessaly &app)  // 526.315796 uh
{
    app.SelectTab("In&ductors (Air)");
    app.SetText(IDC_INDUCTOR_TURNS, "100");         // turns
    app.SetText(IDC_INDUCTOR_LENGTH, "1");          // length
    app.ChooseUnit(IDC_INDUCTOR_LENGTH_UNIT, 2);    // inches
    app.SetText(IDC_INDUCTOR_DIAMETER, "2");        // diameter
    app.ChooseUnit(IDC_INDUCTOR_DIAMETER_UNIT, 2);  // inches
    app.PressOK();
}

void Toroid(Tessaly &app)  // 110.000000 uh
{
    app.SelectTab("&Toroids");
    app.ClickRadio(IDC_TOROID_INDUCTANCE_BUTTON);  // computing the inductance
    app.SetText(IDC_TOROID_TURNS, "1000");         // turns
    app.SetText(IDC_TOROID_AL, "1.1");             // AL
    app.PressOK();
}

void Thermistor(Tessaly &app)  // 33620.603721 Ohms
{
    app.SelectTab("T&hermistors");
    app.SetText(IDC_THERMISTOR_R25, "10000");      // R25
    app.SetText(IDC_THERMISTOR_BETA, "3950");      // B
    app.SetText(IDC_THERMISTOR_TEMPERATURE, "0");  // degrees C
    app.PressOK();
}

// clang-format off
const Scene Scenes[] = {
    // name                    prepare
    {"about",                  AsStarted},  // the About page, as a user first sees it
    {"resonance",              Resonance},
    {"capacitive-reactance",   CapacitiveReactance},
    {"inductive-reactance",    InductiveReactance},
    {"wavelength",             Wavelength},
    {"inductors",              AirInductor},
    {"toroids",                Toroid},
    {"thermistors",            Thermistor},
};
// clang-format on

// A 24-bit bottom-up BMP of a screen rectangle.
bool WriteScreenBitmap(const RECT &rect, const std::string &path)
{
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    DWORD rowBytes = (DWORD(width) * 3 + 3) & ~3u;
    info.bmiHeader.biSizeImage = rowBytes * height;

    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) != 0;
        GdiFlush();
        SelectObject(memory, old);
    }
    bool written = false;
    if (copied) {
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;  // "BM"
        file.bfOffBits = sizeof file + sizeof info.bmiHeader;
        file.bfSize = file.bfOffBits + info.bmiHeader.biSizeImage;
        if (FILE *out = std::fopen(path.c_str(), "wb")) {
            written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                      std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                      std::fwrite(bits, info.bmiHeader.biSizeImage, 1, out) == 1;
            written = std::fclose(out) == 0 && written;
        }
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}

bool Take(const Scene &scene)
{
    Tessaly app;
    if (!app.Started()) {
        std::fprintf(stderr, "%s: tessaly.exe did not start\n", scene.name);
        return false;
    }
    scene.prepare(app);
    // Painting follows the queued messages: give it a moment before the sync.
    Sleep(500);
    app.Settle();
    RECT window;
    GetWindowRect(app.Main(), &window);
    std::string path = std::string(scene.name) + ".bmp";
    if (!WriteScreenBitmap(window, path)) {
        std::fprintf(stderr, "%s: could not capture the window to %s\n", scene.name, path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<const Scene *> chosen;
    for (int i = 1; i < argc; i++) {
        const Scene *found = nullptr;
        for (const Scene &scene : Scenes)
            if (std::strcmp(scene.name, argv[i]) == 0)
                found = &scene;
        if (!found) {
            std::fprintf(stderr, "no scene %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Scene &scene : Scenes)
            chosen.push_back(&scene);

    bool all = true;
    for (const Scene *scene : chosen)
        all = Take(*scene) && all;
    return all ? 0 : 1;
}
