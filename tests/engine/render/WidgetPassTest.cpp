#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Screen.h"

#include <gmock/gmock.h>

namespace engine::ui {
namespace {

constexpr PixelSize Window{1280, 720};

glm::ivec3 ColourAt(const Image& image, Vec2 point)
{
    const Vec2 pixel = Canvas::Current().ToPixels(point);
    const std::uint8_t* colour = image.At(pixel.x, pixel.y);
    return {colour[0], colour[1], colour[2]};
}

void KeepPicture(const Image& image, const std::string& name)
{
    if (const char* folder = std::getenv("KIT_PICTURES")) {
        EXPECT_TRUE(WriteFileAtomically(std::string(folder) + '/' + name + ".png", EncodePng(image)));
    }
}

TEST(WidgetPass, DrawsSpritesAndTextInOrderAndClipsThemAtAnyWindowSize)
{
    const OffscreenContext context;
    Renderer renderer;
    Screen screen(R"(<layout>
        <sprite sprite="White" tint="#ff0000" w="100" h="100" x="-300" depth="1"/>
        <sprite sprite="White" tint="#0000ff" inset="0" stretch="both"/>
        <scroll w="100" h="100" x="300"><sprite sprite="White" tint="#00ff00" w="100" h="400"/></scroll>
        <label text="I" size="200" colour="#ffff00"/>
    </layout>)");

    for (const PixelSize size : {Window, PixelSize{900, 900}}) {
        const Image image = renderer.Capture(size);
        EXPECT_EQ(ColourAt(image, {-300, 0}), glm::ivec3(255, 0, 0));
        EXPECT_EQ(ColourAt(image, {300, -40}), glm::ivec3(0, 255, 0));
        EXPECT_EQ(ColourAt(image, {300, -60}), glm::ivec3(0, 0, 255));
        EXPECT_EQ(ColourAt(image, {0, 0}), glm::ivec3(255, 255, 0));
        EXPECT_EQ(ColourAt(image, Canvas::Current().GetScreen().max - 4.f), glm::ivec3(0, 0, 255));
    }
}

TEST(WidgetPass, DrawsTheKitWholeInAFewCalls)
{
    const OffscreenContext context;
    Renderer renderer;
    Screen screen(ReadFile("tests/engine/render/kit.xml").value());
    const Layout& layout = screen.layout;

    layout.Get<Button>("Tab0")->SetOn(true);
    layout.Get("Tab2/Badge")->SetActive(true);
    layout.Get<Button>("Row1/Claim")->SetOn(false);
    for (const auto& amount : layout.GetAll<Label>("Row#/Reward/Amount"))
        amount->SetText("20");
    screen.Run(1);
    KeepPicture(renderer.Capture(Window), "popup");
    EXPECT_LE(renderer.Stats().drawCalls, 4);

    layout.Get("Feats")->SetActive(false);
    layout.Get("Sampler")->SetActive(true);
    layout.Get("Mark")->SetActive(true);
    layout.Get<Label>("Sampler/Amount")->SetText("1,250");
    layout.Get<PopupList>("Sort")->SetItems({"Level", "Grade", "Attack"});
    int grade = 0;
    for (const auto& hero : layout.GetAll<Sprite>("Hero#/Grade"))
        hero->SetSprite("Grade_0" + std::to_string(grade++));
    layout.Get<Texture>("Hero1/Face")->SetTexture("Textures/face/face1");
    layout.Get<Label>("Hero1/Awaken")->SetText("3");
    layout.Get<Label>("Hero1/Level")->SetText("Lv. 120");
    screen.Tap("Sort");
    screen.Run(1);
    const Vec2 stand = layout.Get("Model")->GetCanvasPosition();
    const glm::ivec3 withoutHero = ColourAt(renderer.Capture(Window), stand);
    Instantiate("Prefab/hero/hero1", *layout.Get<Node>("Stand"));
    const Image sampler = renderer.Capture(Window);
    KeepPicture(sampler, "sampler");
    EXPECT_NE(ColourAt(sampler, stand), withoutHero);

    EXPECT_THAT(ListWidgets(), testing::Each(testing::Field(&Sighting::overflows, false)));
    EXPECT_THAT(Engine::Current().Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine::ui
