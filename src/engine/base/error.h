#pragma once

// The one exception of the program: a fatal failure while starting or
// loading, with a formatted message of at most 255 characters.
class Error {
  public:
    explicit Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const char* Text() const { return text; }

    char text[256];
};
