// Build-time generator of the program's icons from the logo's geometry (the same drawing as
// the page icon): a dark rounded square, a light ring, a horizontal axis and three dots.
//
// usage: icon_rasterizer <runtime_icon.cpp> <icons-folder>
// Writes the 32 x 32 RGBA window icon as a C++ array, and the packaging set into the folder:
// 32x32.png, 128x128.png, 128x128@2x.png and icon.ico (six PNG-coded sizes).

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb kGround{0x07, 0x08, 0x0d};
constexpr Rgb kLight{0xf5, 0xf8, 0xff};
constexpr Rgb kAccent{0x10, 0xd3, 0xec};
constexpr int kSamples = 4;  // per axis, for anti-aliasing

double distance_to_segment(double x, double y, double x0, double x1, double ly) {
    const double cx = std::clamp(x, x0, x1);
    return std::hypot(x - cx, y - ly);
}

bool inside_rounded_square(double x, double y) {
    constexpr double radius = 14.0;
    const double cx = std::clamp(x, radius, 64.0 - radius);
    const double cy = std::clamp(y, radius, 64.0 - radius);
    return x >= 0 && y >= 0 && x <= 64 && y <= 64 && std::hypot(x - cx, y - cy) <= radius;
}

// Colour and coverage at a point of the 64-unit drawing, later layers over earlier ones.
bool paint(double x, double y, Rgb& colour) {
    if (!inside_rounded_square(x, y)) return false;
    colour = kGround;
    if (std::abs(std::hypot(x - 32, y - 32) - 18) <= 2) colour = kLight;
    if (distance_to_segment(x, y, 14, 50, 32) <= 2) colour = kLight;
    if (std::hypot(x - 24, y - 32) <= 4) colour = kAccent;
    if (std::hypot(x - 32, y - 32) <= 4) colour = kLight;
    if (std::hypot(x - 40, y - 32) <= 4) colour = kAccent;
    return true;
}

std::vector<std::uint8_t> rasterize(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    const double scale = 64.0 / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgb colour{};
                    const double x = (px + (sx + 0.5) / kSamples) * scale;
                    const double y = (py + (sy + 0.5) / kSamples) * scale;
                    if (!paint(x, y, colour)) continue;
                    r += colour.r;
                    g += colour.g;
                    b += colour.b;
                    ++covered;
                }
            }
            auto* out = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            if (covered > 0) {
                out[0] = static_cast<std::uint8_t>(std::lround(r / covered));
                out[1] = static_cast<std::uint8_t>(std::lround(g / covered));
                out[2] = static_cast<std::uint8_t>(std::lround(b / covered));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (kSamples * kSamples)));
        }
    }
    return pixels;
}

bool png_bytes(int size, std::vector<std::uint8_t>& out) {
    auto pixels = rasterize(size);
    GdkPixbuf* image =
        gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, size, size, size * 4, nullptr, nullptr);
    gchar* buffer = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    const gboolean saved = gdk_pixbuf_save_to_buffer(image, &buffer, &length, "png", &error, nullptr);
    g_object_unref(image);
    if (saved == FALSE) {
        std::cerr << "icon_rasterizer: " << (error != nullptr ? error->message : "png encoding failed") << "\n";
        if (error != nullptr) g_error_free(error);
        return false;
    }
    out.assign(buffer, buffer + length);
    g_free(buffer);
    return true;
}

bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

// An ICO file whose images are stored as PNG, which every current Windows reads.
bool write_ico(const std::filesystem::path& path) {
    constexpr std::array<int, 6> sizes{16, 24, 32, 48, 64, 256};
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes) {
        std::vector<std::uint8_t> png;
        if (!png_bytes(size, png)) return false;
        images.push_back(std::move(png));
    }
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, sizes.size());
    std::size_t offset = 6 + 16 * sizes.size();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.push_back(static_cast<std::uint8_t>(sizes[i] == 256 ? 0 : sizes[i]));
        out.push_back(static_cast<std::uint8_t>(sizes[i] == 256 ? 0 : sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(out, 1);   // colour planes
        put16(out, 32);  // bits per pixel
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    return write_file(path, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icon_rasterizer <runtime_icon.cpp> <icons-folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    const auto icon = rasterize(32);
    std::ofstream source(argv[1], std::ios::trunc);
    source << "// Generated by icon_rasterizer. Do not edit.\n#include \"platform/window_icon.hpp\"\n\n"
           << "namespace solvane::platform {\n\nconst std::uint8_t kWindowIconRgba[32 * 32 * 4] = {";
    for (std::size_t i = 0; i < icon.size(); ++i) source << (i % 32 == 0 ? "\n" : "") << unsigned{icon[i]} << ",";
    source << "\n};\n\n}  // namespace solvane::platform\n";
    if (!source.flush()) {
        std::cerr << "icon_rasterizer: cannot write " << argv[1] << "\n";
        return 1;
    }

    struct Png {
        const char* name;
        int size;
    };
    for (const auto& png : {Png{"32x32.png", 32}, Png{"128x128.png", 128}, Png{"128x128@2x.png", 256}}) {
        std::vector<std::uint8_t> bytes;
        if (!png_bytes(png.size, bytes) || !write_file(folder / png.name, bytes)) return 1;
    }
    return write_ico(folder / "icon.ico") ? 0 : 1;
}
