#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The few settings and markers that outlive a launch. Each is written to the store the moment it is set.
class PrefsMgr final : public SingleTon<PrefsMgr> {
public:
    static constexpr std::string_view None = "None";

    // A cell of the stage's map of three by three zones.
    struct Cell {
        int x = 0;
        int y = 0;
    };

    void LoadPrefs();

    bool GetTerm() const { return m_Term.value != 0; }
    void SetTerm(bool accepted) { Set(m_Term, accepted); }

    const std::string& GetLoginType() const { return m_LoginType.value; }
    void SetLoginType(std::string_view type) { Set(m_LoginType, type); }
    const std::string& GetLoginID() const { return m_LoginID.value; }
    void SetLoginID(std::string_view id) { Set(m_LoginID, id); }
    int GetLoginServer() const { return m_LoginServer.value; }
    void SetLoginServer(int server) { Set(m_LoginServer, server); }
    int GetPlatform() const { return m_Platform.value; }
    void SetPlatform(int platform) { Set(m_Platform, platform); }
    const std::string& GetUID() const { return m_UID.value; }
    void SetUID(std::string_view id) { Set(m_UID, id); }

    // A position in the settings' list of languages. Captions that layouts name follow at once.
    int GetLanguage() const { return m_Language.value; }
    void SetLanguage(int language);

    // The music's volume for its group, and the effects' for any other.
    float GetSound(std::string_view type) const;
    void SetSound(std::string_view type, float volume);

    Cell GetPosition() const { return {m_PositionX.value, m_PositionY.value}; }
    void SetPosition(Cell cell);

    // These two switches are stored the wrong way round: 0 is on.
    bool GetBossAuto() const { return m_BossAuto.value == 0; }
    void SetBossAuto(bool entersByItself) { Set(m_BossAuto, !entersByItself); }
    bool GetCameraShakeOnOff() const { return m_CameraShakeOnOff.value == 0; }
    void SetCameraShakeOnOff(bool shakes) { Set(m_CameraShakeOnOff, !shakes); }
    // Between on and off; a stored value that is neither is kept as it is.
    void ToggleCameraShakeOnOff();

    // Whether the first-run popup has been closed.
    bool GetInfo() const { return m_Info.value != 0; }
    void SetInfo(bool seen) { Set(m_Info, seen); }
    // How many levels one tap buys.
    int GetUp() const { return m_Up.value; }
    void SetUp(int levels) { Set(m_Up, levels); }
    // Whether the guide quest's panel is expanded.
    int GetQuest() const { return m_Quest.value; }
    void SetQuest(int state) { Set(m_Quest, state); }

    static bool GetPrologueShowed();
    static void SetPrologueShowed(bool showed);
    static void ClearPrologueShowed() { SetPrologueShowed(false); }

    static std::string GetNoticeDate();
    static void SetNoticeDate();
    static int GetNoticeSkip(int notice);
    static void SetNoticeSkip(int notice, int skip);

private:
    // A key of the store and its value, which is the default until LoadPrefs has run.
    template <class Value>
    struct Pref {
        std::string_view key;
        Value value;
    };

    static void Set(Pref<int>& pref, int value);
    static void Set(Pref<float>& pref, float value);
    static void Set(Pref<std::string>& pref, std::string_view value);

    Pref<int> m_Term{"Term", 0};
    Pref<std::string> m_LoginType{"L_Type", std::string(None)};
    Pref<std::string> m_LoginID{"LoginID", std::string(None)};
    Pref<int> m_LoginServer{"LoginServer", 0};
    Pref<int> m_Platform{"Platform", 0};
    Pref<std::string> m_UID{"UID", std::string(None)};
    Pref<int> m_Language{"Language", 0};
    Pref<float> m_BGMVolumn{"BGM", 0.3f};
    Pref<float> m_FXVolumn{"FX", 0.5f};
    Pref<int> m_PositionX{"PositionX", 1};
    Pref<int> m_PositionY{"PositionY", 1};
    Pref<int> m_BossAuto{"BossAuto", 1};
    Pref<int> m_CameraShakeOnOff{"CameraShakeOnOff", 1};
    Pref<int> m_Info{"Info", 0};
    Pref<int> m_Up{"Up", 1};
    Pref<int> m_Quest{"Quest", 0};
};

inline PrefsMgr& Prefs()
{
    return *PrefsMgr::Instance();
}

}  // namespace game
