#include <cmath>

#include "engine/app/input.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game/hud.h"
#include "game/layer.h"
#include "game/weapon.h"

namespace {

// Draws the live entities from `start` on while their depth is below
// `endDepth`, placed by the band's layer; answers the index reached.
int DrawBand(const std::vector<Entity*>& live, int start, int endDepth, const Layer& layer) {
    int i = start;
    for (; i < static_cast<int>(live.size()) && live[i]->depth < endDepth; ++i) {
        const Entity& e = *live[i];
        if (e.type == type::kFree) continue;  // removed during this frame's update
        const FrameSet* set = e.Selected();
        const Frame* f = set ? set->At(e.frame) : nullptr;
        if (!f) continue;
        float sx, sy;
        layer.WorldToScreen(&sx, &sy, e.x, e.y);
        f->texture->Draw(&f->source, sx, sy, e.scale, 1.0f, e.flip == 1, false);
    }
    return i;
}

constexpr int kRussian = 5;
constexpr const char* kRussianTexts = "ingame_texts_ru.png";

// The messages in drawing order: each with its text and, in Russian, its
// 40-pixel row of the picture.
struct MessageLook {
    Message message;
    int text;
    int row;
};
constexpr MessageLook kMessageLooks[kMessageCount] = {
    {Message::StageEnd0, 12, 0},       {Message::StageEnd1, 13, 40},
    {Message::StageEnd2, 14, 80},      {Message::StageEnd3, 15, 120},
    {Message::BlasterEarned, 16, 160}, {Message::StrawEarned, 17, 240},
    {Message::KissEarned, 18, 280},    {Message::BombEarned, 19, 200},
    {Message::AlarmClock, 20, 320},    {Message::TwentySeconds, 21, 360},
    {Message::ThirtySeconds, 22, 400},
};
constexpr int kPauseText = 10;
constexpr int kPauseRow = 440;

// Text n in the current language, or null where a short or damaged texts
// file has none.
const char* TextAt(const TextTable& table, int n) {
    if (n < 0 || static_cast<size_t>(n) >= table.takes.size() || !table.takes[n]) return nullptr;
    const std::vector<std::string>& texts = table.takes[n]->texts;
    if (table.language < 0 || static_cast<size_t>(table.language) >= texts.size()) return nullptr;
    return texts[table.language].c_str();
}

// A message across the middle of the screen: its picture row in Russian,
// else its text centred.
void DrawMessage(Font& font, const TextTable& table, const Texture* russian, int text, int row) {
    if (russian) {
        const Rect source = {0, row, 512, row + 40};
        russian->Draw(&source, 144.0f, 250.0f, 1.0f, 1.0f, false, false);
    } else if (const char* s = TextAt(table, text)) {
        font.PrintCentered(250.0f, 1.0f, "%s", s);
    }
}

}  // namespace

int GameScreen::DrawBackEntities() {
    return DrawBand(liveEntities, 0, kFirstMiddleDepth, *backLayer);
}

int GameScreen::DrawMiddleEntities(int start) {
    return DrawBand(liveEntities, start, kFirstFrontDepth, *middleLayer);
}

void GameScreen::DrawFrontEntities(int start) {
    DrawBand(liveEntities, start, INT32_MAX, *frontLayer);
}

bool GameScreen::Render() {
    const int mx = input->cursorX, my = input->cursorY;
    // The product is taken in double precision, so that the float just
    // below a whole minute still shows the minute before.
    const int minutes = static_cast<int>(static_cast<double>(clock) * double{0.016666668f});
    const int seconds = static_cast<int>(std::fmod(clock, 60.0f));

    backLayer->Draw();
    const int middle = DrawBackEntities();
    middleLayer->Draw();
    const int front = DrawMiddleEntities(middle);
    frontLayer->Draw();
    DrawFrontEntities(front);
    weapons[currentWeapon]->DrawHeld(static_cast<float>(mx), static_cast<float>(my));

    if (!timeBox->Draw(10.0f, 10.0f, 1.0f)) return false;
    if (!font->Print(68.0f, -5.0f, 1.0f, "%02i:%02i", minutes, seconds)) return false;
    if (!scoreBox->Draw(590.0f, 10.0f, 1.0f)) return false;
    if (!font->Print(640.0f, -5.0f, 1.0f, "%07i", score)) return false;
    DrawMission();

    // The weapon column: the camera always available, the others by their
    // unlocks.
    weapons[kCamera]->DrawIcon(10.0f, 100.0f, 1.0f);
    for (int w = kWaterBlaster; w < kWeaponCount; ++w) {
        const float y = 100.0f + 45.0f * static_cast<float>(w);
        if (WeaponUnlocked(w))
            weapons[w]->DrawIcon(10.0f, y, 1.0f);
        else
            weapons[w]->DrawIconAlt(10.0f, y, 1.0f);
    }

    if (popupVisible) {
        font->Print(popupX, popupY, 1.0f, "%i", popupValue);
        if (Tick(4)) popupY -= 1.0f;
    }
    const Texture* russian =
        textTable->language == kRussian ? textureCache->Get(kRussianTexts) : nullptr;
    for (const MessageLook& look : kMessageLooks)
        if (MessageShown(look.message))
            DrawMessage(*font, *textTable, russian, look.text, look.row);
    // One countdown for the messages and the popup: the latest raiser's.
    if (messageTimer != 0 && Tick(4)) {
        messageTimer -= 1;
        if (messageTimer == 0) {
            std::fill(std::begin(messageShown), std::end(messageShown), false);
            popupVisible = false;
        }
    }

    if (currentWeapon == kCamera) {
        for (int i = 0; i < weapons[kCamera]->ammo; ++i)
            filmIcon->Draw(719.0f - 24.0f * static_cast<float>(i), 499.0f, 0.75f);
    } else if (currentWeapon == kWaterBomb) {
        for (int i = 0; i < weapons[kWaterBomb]->ammo; ++i)
            bombIcon->Draw(719.0f - 24.0f * static_cast<float>(i), 499.0f, 0.9f);
    }
    if (currentWeapon == kCamera && photoTime > 0.0f) DrawPhoto();
    if (gaugeVisible) alcoMeter->Draw(675.0f, 80.0f, alcoholLevel);

    crosshair->Draw(mx, my);
    if (paused) {
        const Texture* pauseRows =
            textTable->language == kRussian ? textureCache->Get(kRussianTexts) : nullptr;
        DrawMessage(*font, *textTable, pauseRows, kPauseText, kPauseRow);
    }
    return true;
}
