#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/Emitter.h"
#include "engine/scene/Stopwatch.h"

namespace engine {

// An effect made of emitters that play together. It stops when its node is switched off.
class ParticleSystem : public Drawable {
public:
    struct Settings {
        std::vector<Emitter> emitters;
        bool autoplay = true;
        bool realTime = false;
        Color color = White;
        int order = 0;
    };

    explicit ParticleSystem(std::shared_ptr<const Settings> settings);

    void OnEnable() override;
    void OnDisable() override;

    // These three take in the systems on the nodes below. Playing starts from the beginning.
    void Play();
    void Stop();
    bool IsStopped() const { return m_Clock.Elapsed() >= m_Duration; }

    // Of its own emitters; infinite if one of them loops.
    float Duration() const;

    // Tints every emitter.
    void SetStartColor(Color color) { m_StartColor = color; }

    // Higher draws over lower.
    void SetDrawOrder(int order) { m_Order = order; }
    int GetDrawOrder() const { return m_Order; }

    void Draw(const Mat4& transform, DrawList& list) const override;

private:
    void PlayAlone();

    std::shared_ptr<const Settings> m_Settings;
    Color m_StartColor;
    int m_Order;
    Stopwatch m_Clock;
    float m_Duration = 0;
    std::uint32_t m_Seed = 0;
};

}  // namespace engine
