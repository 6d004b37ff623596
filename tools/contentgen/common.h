#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// Makes the folders of a file's path.
void MakeParentDirs(const std::string& path);
// Writes bytes to a file (folders made); throws std::runtime_error on failure.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteFileText(const std::string& path, const std::string& text);

// Saves a cairo ARGB32 or RGB24 surface as an 8-bit RGBA (colour type 6) or
// RGB (colour type 2) PNG. Cairo's premultiplied colours are undone. With
// hardAlpha, every alpha below 128 becomes 0 and every other 255, for
// pictures whose pixels the game tests for opacity.
void SavePng(cairo_surface_t* surface, const std::string& path, bool withAlpha = true,
             bool hardAlpha = false);

}  // namespace contentgen
