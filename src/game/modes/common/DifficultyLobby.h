#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The lobby that lists the difficulties of one dungeon or raid. Its rows ask it which one that is.
class DifficultyLobby : public Lobby {
public:
    void Show(int content)
    {
        m_SelectedContent = content;
        Open();
        SetScreen();
    }

    void Close() override
    {
        m_SelectedContent = -1;
        Lobby::Close();
    }

    int GetSelectedContent() const { return m_SelectedContent; }

protected:
    virtual void SetScreen() = 0;

private:
    int m_SelectedContent = -1;
};

}  // namespace game
