/*
 * Walks the marker segments of a JPEG file up to its first frame header to learn size, components
 * and sampling, and separately decodes a picture through Qt into tightly packed RGB rows.
 * JpegDecodable judges the header that ReadJpegInfo returns; DecodeJpegRgb depends on neither.
 */
#include "views/JpegInfo.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {
int Byte(std::istream &in)
{
    const int c = in.get();
    return in ? c : -1;
}
// Big-endian: bytes 0x01 and 0x2C give 300. The end of the file gives -1, which no real word can
// equal.
int Word(std::istream &in)
{
    const int hi = Byte(in), lo = Byte(in);
    return hi < 0 || lo < 0 ? -1 : hi << 8 | lo;
}
} // namespace

TJpegInfo ReadJpegInfo(const std::string &path)
{
    TJpegInfo info;
    std::ifstream in(path, std::ios::binary);
    if (Byte(in) != 0xFF || Byte(in) != 0xD8)
        return info;
    for (;;) {
        int c = Byte(in);
        if (c != 0xFF)
            return info;
        // A marker may be preceded by several 0xFF fill bytes, so these are skipped.
        int marker = Byte(in);
        while (marker == 0xFF)
            marker = Byte(in);
        if (marker < 0 || marker == 0xD9 || marker == 0xDA)
            return info; // end of image or scan data before any frame header
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        const int length = Word(in);
        if (length < 2)
            return info;
        // 0xC4, 0xC8 and 0xCC lie inside the range but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frame) {
            // The length counts its own two bytes, already read here.
            in.seekg(length - 2, std::ios::cur);
            continue;
        }
        info.Precision = Byte(in);
        info.Height = Word(in);
        info.Width = Word(in);
        info.Components = Byte(in);
        if (info.Precision < 0 || info.Height < 0 || info.Width < 0 || info.Components < 0)
            return TJpegInfo{};
        for (int i = 0; i < info.Components; ++i) {
            Byte(in);
            const int sampling = Byte(in);
            Byte(in);
            if (sampling < 0)
                return TJpegInfo{};
            // One byte holds both factors, horizontal in the high half: 0x21 gives 2 and 1.
            info.MaxSampling = std::max({info.MaxSampling, sampling >> 4, sampling & 15});
        }
        info.IsJpeg = true;
        info.Sequential = marker == 0xC0 || marker == 0xC1;
        return info;
    }
}

bool JpegDecodable(const TJpegInfo &info)
{
    return info.IsJpeg && info.Sequential && info.Precision == 8 && (info.Components == 1 || info.Components == 3) &&
           info.MaxSampling >= 1 && info.MaxSampling <= 2;
}

bool DecodeJpegRgb(const std::string &path, TRgbPicture &picture, std::string &error)
{
    QImageReader reader(QString::fromStdString(path), "jpeg");
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString().toStdString();
        return false;
    }
    image.convertTo(QImage::Format_RGB888);
    picture.Width = image.width();
    picture.Height = image.height();
    // Rows are copied singly because QImage pads them to four bytes: a width of 5 needs 15 bytes
    // but occupies 16.
    const auto row = std::size_t(picture.Width) * 3;
    picture.Pixels.resize(row * std::size_t(picture.Height));
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(picture.Pixels.data() + row * std::size_t(y), image.constScanLine(y), row);
    return true;
}
