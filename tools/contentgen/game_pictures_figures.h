#pragma once
// The game's people and animals, drawn into a frame rectangle. Figures face right (the game
// mirrors them for walking left) and stand on the frame's bottom margin.
#include <cairo.h>

#include <cstdint>

namespace contentgen::gfx {

enum class Build { Slim, Stout, Kid, Granny, Muscle };
enum class Mood { Normal, Shocked, Blush, Kissed, Angry, Wet };

struct PersonStyle {
    Build build = Build::Slim;
    uint32_t skin = 0xF2C29B;
    uint32_t hair = 0x5A3A1A;
    uint32_t top = 0xE03A6A;     // shirt, bikini top, tank top, dress
    uint32_t bottom = 0xE03A6A;  // shorts, bikini bottom, trousers
    uint32_t shoes = 0x603010;
    uint32_t accent = 0xFFD700;  // hat, swim ring, chain, apron trim
    bool longHair = false;
    bool hat = false;
    bool sunglasses = false;
    bool chefHat = false;
    bool apron = false;
    bool bowTie = false;
    bool swimRing = false;
    bool handbag = false;
    bool pattern = false;  // flowers on the shirt
};

struct Pose {
    double phase = 0;      // walk cycle 0..1
    double stride = 0.45;  // leg swing in radians
    bool walking = true;
    Mood mood = Mood::Normal;
    bool armsUp = false;  // both arms thrown up
    bool handsToFace = false;
    double armSwing = -1;  // front arm angle override (radians from down, forward positive)
    double lean = 0;       // whole body tilt in radians
};

// Draws a person whose feet touch y = groundY, centred on cx, about height pixels tall.
void DrawPerson(cairo_t* cr, const PersonStyle& style, const Pose& pose, double cx, double groundY,
                double height);

struct DogStyle {
    uint32_t fur = 0x8B5A2B;
    uint32_t spots = 0x000000;  // 0: none
    bool tall = false;          // long legs and a curly tail instead of a sausage body
};
void DrawDog(cairo_t* cr, const DogStyle& style, double phase, bool reacting, double w, double h);

void DrawGull(cairo_t* cr, double phase, bool reacting, double w, double h);
void DrawRat(cairo_t* cr, double phase, int reaction, double w, double h);  // reaction -1: walk
void DrawGreenBird(cairo_t* cr, double phase, bool reacting, double w, double h);

}  // namespace contentgen::gfx
