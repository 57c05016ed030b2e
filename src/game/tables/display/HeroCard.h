#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace engine::ui {
class Label;
class Sprite;
class Texture;
}  // namespace engine::ui

namespace game {

// Fills a <hero-card> of a layout: the face in the frame of its grade, with its awakening and level.
class HeroCard final : public Component {
public:
    // Awakening and level count from 0, as they are stored; below 0 they are not shown.
    struct Look {
        int hero = -1;  // below 0: an empty slot
        int grade = 0;
        int awaken = -1;
        int lv = -1;
        bool grey = false;
        // A screen whose level is written its own way gives the form; the others take the game's one form.
        std::string_view levelForm{};
    };

    // For Bind: takes charge of the card at `path`, or of the numbered ones "Hero0", "Hero1" and so on.
    static HeroCard& In(const ui::Layout& layout, std::string_view path = "Hero");
    static std::vector<Handle<HeroCard>> AllIn(const ui::Layout& layout, std::string_view path = "Hero");

    void Awake() override;

    void Set(const Look& look);
    void SetActive(bool active) { GetNode().SetActive(active); }

private:
    Handle<ui::Sprite> m_Grade;
    Handle<ui::Texture> m_Face;
    Handle<ui::Sprite> m_Star;
    Handle<ui::Label> m_Awaken;
    Handle<ui::Label> m_Level;
};

// "LV.1" for the stored level 0: the rankings' form.
std::string LevelText(int lv);

}  // namespace game
