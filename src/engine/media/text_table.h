#pragma once

// The current language and the texts. (Interim: empty.)
class TextTable {
public:
    int language = 0;
};
