#include "engine/base/error.h"

#include <cstdarg>
#include <cstdio>

Error::Error(const char* format, ...) {
    // vsnprintf cuts a longer message at 255 characters and always terminates it.
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) text[0] = 0;
}
