#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The open popups that the back key closes, oldest first. With none open the key offers to quit.
class PopupMgr final : public SingleTon<PopupMgr> {
public:
    // The handler that every popup on the stack has.
    static constexpr std::string_view CloseHandler = "Click_Close";

    // One that is there already keeps its place.
    void AddPopup(Node& popup);
    void RemovePopup(Node& popup);
    int PopupCnt() const;
    // Whether a hero's presentation is showing.
    bool IsPresenting() const;
    std::vector<std::string> GetPopupNames() const;

    // Closes the bar's panel, then every popup from the top down.
    void ClearPopup();

    void Update() override;

private:
    // Tells each popup whether another lies over it or under it.
    void Restack() const;

    std::vector<Handle<Node>> m_PopupList;
};

}  // namespace game
