// Page 3 of the menu: the name entry after a qualifying game, or the online
// registration form, each typed on its on-screen keyboard.
#include <string>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/score/highscore_table.h"
#include "frontend/menu_screen.h"

namespace {

// Marks the key under the pointer and answers it (-1 for none). Only one key
// is lit and clicked, also on the edge two keys share.
int HoverKeys(MenuButton (&keys)[keyboard::kKeys], const Input& input) {
    int hot = keyboard::KeyUnderPointer(keys, input);
    // Every key is written, not just the hot one, so the highlight of the key the pointer has left
    // goes out. With -1 all of them go dark.
    for (int i = 0; i < keyboard::kKeys; ++i) keys[i].state = i == hot ? 1 : 0;
    return hot;
}

void DeleteLast(std::string& text) {
    // Calling pop_back on an empty string is undefined, so deleting in an empty field has to stop
    // here.
    if (!text.empty()) text.pop_back();
}

void Type(std::string& text, int key, size_t limit) {
    // Characters beyond the limit are dropped silently. The callers handle the delete and confirm
    // keys first, because KeyCharacter gives 0 for them and that would end up in the text.
    if (text.size() < limit) text.push_back(keyboard::KeyCharacter(key));
}

}  // namespace

int MenuScreen::UpdateNameEntryPage() {
    // Escape leaves the name entry and the form alike for the ranking list, and nothing is entered
    // or sent.
    if (input->keys[dik::kEscape] == 1) {
        page = kRankingPage;
        formOpen = false;
        loginActive = passwordActive = false;
        return kStay;
    }
    if (formOpen)
        UpdateForm();
    else
        UpdateNameEntry();
    WaitForRelease();
    return kStay;
}

void MenuScreen::UpdateNameEntry() {
    // Once the name is entered the page is done for this frame: a second
    // confirmation in the same frame must not enter the score twice.
    bool entered = false;
    auto enter = [&]() {
        highscores->Insert(highscores->pendingScore, name);
        page = kRankingPage;
        entered = true;
    };

    if (input->keys[dik::kReturn] == 1)
        enter();
    else if (input->keys[dik::kBackspace] == 1)
        DeleteLast(name);

    const bool held = PrimaryHeld(*input);
    // The hover also runs after the name was entered by the return key, but the test of entered
    // below keeps it from clicking anything.
    int hot = HoverKeys(nameKeys, *input);
    if (!entered && hot >= 0 && held) {
        PlayClick(nameKeys[hot]);
        if (hot == keyboard::kDeleteKey)
            DeleteLast(name);
        else if (hot == keyboard::kConfirmKey)
            enter();
        else
            Type(name, hot, kMaxName);
    }

    MenuButton& ok = menuButtons[kNameOkButton];
    ok.state = PointerOn(ok, *input) ? 1 : 0;
    if (!entered && ok.state == 1 && held) enter();
}

void MenuScreen::UpdateForm() {
    // A registration ends the page's frame: what it leaves is the next
    // attempt's starting point.
    bool registered = false;
    auto registerScore = [&]() {
        StartRegistration();
        registered = true;
    };

    // The steps are joined by else so that one press of return does one thing. As separate tests,
    // the press that moves on to the password would be tested against the password in the same
    // frame.
    if (input->keys[dik::kReturn] == 1 && loginActive && !login.empty()) {
        loginActive = false;
        passwordActive = true;
    } else if (input->keys[dik::kReturn] == 1 && passwordActive && !password.empty()) {
        registerScore();
    } else if (input->keys[dik::kBackspace] == 1) {
        DeleteLast(loginActive ? login : password);
    }
    // The mouse is not looked at after a registration, so a held button cannot start a second one
    // in this frame.
    if (registered) return;

    const bool held = PrimaryHeld(*input);
    int hot = HoverKeys(loginKeys, *input);
    if (hot >= 0 && held) {
        PlayClick(loginKeys[hot]);
        // A reference, so the edits below change the member itself. It is the login while that is
        // active and the password otherwise.
        std::string& field = loginActive ? login : password;
        if (hot == keyboard::kDeleteKey) {
            DeleteLast(field);
        } else if (hot == keyboard::kConfirmKey) {
            if (!loginActive) {
                registerScore();
                return;
            }
            // With an empty login the confirm key only clicks, and the form stays on the login
            // field.
            if (!login.empty()) {
                loginActive = false;
                passwordActive = true;
            }
        } else {
            Type(field, hot, loginActive ? kMaxLogin : kMaxPassword);
        }
    }

    MenuButton& submit = menuButtons[kSubmitButton];
    // Both fields must have text, whichever of them is active. As the click tests this state, the
    // button does nothing until then.
    submit.state = PointerOn(submit, *input) && !login.empty() && !password.empty() ? 1 : 0;
    if (submit.state == 1 && held) {
        registerScore();
        return;
    }

    MenuButton& cancel = menuButtons[kCancelButton];
    cancel.state = PointerOn(cancel, *input) ? 1 : 0;
    if (cancel.state == 1 && held) {
        // The typed texts stay in their members, but the register button clears them before it
        // opens the form again.
        formOpen = loginActive = passwordActive = false;
        page = kRankingPage;
    }
}

void MenuScreen::StartRegistration() {
    int result = RegisterScoreOnline();
    if (result == 0) {
        formOpen = loginActive = passwordActive = false;
        page = kRankingPage;
    } else {
        // After a failure formOpen is not touched here, so an open form stays on page 3, now with
        // blank fields. Success closes it and returns to the ranking list.
        login.clear();
        password.clear();
        page = kNameEntryPage;
    }
}

bool MenuScreen::RenderNameEntryPage() {
    DrawBackground();
    if (!formOpen) {
        for (const MenuButton& k : nameKeys) DrawHighlight(k);
        DrawHighlight(menuButtons[kNameOkButton]);
        font->Print(192.0f, 168.0f, 1.5f, "%s%c", name.c_str(), kCaret);
    } else {
        DrawFormPage();
    }
    DrawPointer();
    return true;
}

void MenuScreen::DrawFormPage() {
    formPanel->Draw(formPanel->x, formPanel->y, 1.0f);
    keyboardPicture->Draw(keyboardPicture->x, keyboardPicture->y, 1.0f);
    for (const MenuButton& k : loginKeys) DrawHighlight(k);
    // The caret goes onto a copy, so it never becomes part of the login that is sent.
    const std::string loginText = loginActive ? login + kCaret : login;
    // The password is shown as one star per character: four characters give "****", followed by
    // the caret while the field is active.
    std::string stars(password.size(), '*');
    if (passwordActive) stars += kCaret;
    font->Print(192.0f, 80.0f, 1.5f, "%s", loginText.c_str());
    font->Print(192.0f, 176.0f, 1.5f, "%s", stars.c_str());
    DrawHighlight(menuButtons[kSubmitButton]);
    DrawHighlight(menuButtons[kCancelButton]);
}
