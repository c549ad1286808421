#pragma once
// The frame header of a JPEG file, read without decoding: enough to tell whether the
// texture loader (baseline JPEG, 8 bits, grey or YCbCr, sampling up to 2x2) takes it.
#include <string>
#include <vector>

struct TJpegInfo {
    bool IsJpeg = false;     // a frame header was found
    bool Sequential = false; // baseline or extended sequential Huffman
    int Precision = 0, Width = 0, Height = 0, Components = 0;
    int MaxSampling = 0; // largest horizontal or vertical sampling factor
};

TJpegInfo ReadJpegInfo(const std::string &path);
// The loader can decode it (says nothing about its size).
bool JpegDecodable(const TJpegInfo &info);

// The picture's pixels, rows top first, three bytes a pixel without padding; false with
// the reason when it cannot be decoded.
struct TRgbPicture {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
};
bool DecodeJpegRgb(const std::string &path, TRgbPicture &picture, std::string &error);
