/*
 * Filters what is typed into m_Value, shows it or the placeholder in the caption, and draws a
 * blinking caret while the field has the focus. Typing and erasing both build a whole new string
 * and pass it to SetValue, so the filter, the limit and the Change report lie in one place.
 * Configure sets the value without a report.
 */
#include "engine/ui/TextInput.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"
#include "engine/ui/text/Utf8.h"

#include <cmath>

namespace engine::ui {

namespace {

constexpr int DefaultLimit = 200;
constexpr float PlaceholderAlpha = 0.45f;
constexpr double BlinkSeconds = 1;
constexpr std::string_view CaretSprite = "White";
const Vec2 CaretSize{2, 24};

}  // namespace

void TextInput::SetValue(std::string_view value)
{
    std::string accepted;
    // The limit counts accepted characters, not bytes or refused ones: with digits only and a
    // limit of 3, "1a2b34" becomes "123".
    for (int count = 0; !value.empty() && count < m_Limit;) {
        const char* start = value.data();
        const char32_t character = TakeCharacter(value);
        if (m_DigitsOnly ? character >= '0' && character <= '9' : character >= ' ') {
            accepted.append(start, value.data());
            ++count;
        }
    }
    // A refused character, or one typed at the limit, ends here and reports nothing.
    if (accepted == m_Value)
        return;
    m_Value = std::move(accepted);
    ShowValue();
    Report(Trigger::Change);
}

void TextInput::Type(std::string_view text)
{
    SetValue(m_Value + std::string(text));
}

void TextInput::Erase()
{
    size_t lastStart = 0;
    // Characters differ in length, so the start of the last is found from the front: for "aé",
    // three bytes, it is 1, and "a" remains.
    for (std::string_view rest = m_Value; !rest.empty(); TakeCharacter(rest))
        lastStart = m_Value.size() - rest.size();
    SetValue(m_Value.substr(0, lastStart));
}

void TextInput::Configure(const AttributeList& attributes)
{
    Control::Configure(attributes);
    m_Value = attributes.Text("text");
    m_PlaceholderKey = attributes.Text("placeholder");
    m_Limit = attributes.Number("limit", DefaultLimit);
    m_DigitsOnly = attributes.Flag("digits");
    GetCaption().SetPlain(true);
    ShowValue();
}

// A field holds one line: a long value shrinks, where a caption of the same size would wrap.
void TextInput::Arrange()
{
    Control::Arrange();
    GetCaption().SetSize({GetCaption().GetSize().x, 0});
}

void TextInput::Paint(Painter& painter)
{
    Control::Paint(painter);
    const Canvas& canvas = Canvas::Current();
    // The caret shows in the first half of each second of real time.
    if (canvas.GetTouches().GetFocus() != this || std::fmod(Time().RealNow(), BlinkSeconds) > BlinkSeconds / 2)
        return;

    const Label& caption = GetCaption();
    // With no value the caret stands just left of the placeholder, otherwise just right of the
    // text.
    const Vec2 end = m_Value.empty() ? caption.GetLineStart(0) : caption.GetTextEnd();
    const Vec2 centre = caption.GetPosition() + Vec2(end.x + (m_Value.empty() ? -CaretSize.x : CaretSize.x), 0);
    if (const SpriteFrame* caret = canvas.GetSprite(CaretSprite))
        painter.Sliced(*caret, {Rect::Around(centre, CaretSize), caret->uv, caption.GetColor()});
}

void TextInput::ShowValue()
{
    Label& caption = GetCaption();
    if (m_Value.empty())
        caption.SetKey(m_PlaceholderKey);
    else
        caption.SetText(m_Value);
    caption.SetAlpha(m_Value.empty() ? PlaceholderAlpha : 1);
}

}  // namespace engine::ui
