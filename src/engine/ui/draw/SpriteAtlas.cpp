/*
 * Keeps sprite frames by name and converts them to and from a text index with one sprite a line.
 * Reading and writing both go through NumbersOf, so the order of the numbers cannot drift apart.
 */
#include "engine/ui/draw/SpriteAtlas.h"

#include "engine/base/Strings.h"

#include <array>
#include <fmt/format.h>

namespace engine::ui {

namespace {

// The numbers of a frame in the order in which they follow its name and page.
std::array<float*, 10> NumbersOf(SpriteFrame& frame)
{
    return {&frame.uv.min.x, &frame.uv.min.y,    &frame.uv.max.x,   &frame.uv.max.y,     &frame.size.x,
            &frame.size.y,   &frame.border.left, &frame.border.top, &frame.border.right, &frame.border.bottom};
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string_view index)
{
    for (const std::string_view line : Split(index, '\n')) {
        const auto words = SplitWords(line);
        SpriteFrame frame;
        const auto numbers = NumbersOf(frame);
        // Name, page and ten numbers make twelve words, so neither name nor page may contain a
        // space. Other lines, such as an empty last one, are skipped.
        if (words.size() != 2 + numbers.size())
            continue;
        frame.page = words[1];
        for (size_t number = 0; number < numbers.size(); ++number)
            *numbers[number] = ParseDouble(words[2 + number]).value_or(0);
        Add(std::string(words[0]), std::move(frame));
    }
}

std::string SpriteAtlas::WriteIndex() const
{
    std::string index;
    for (const auto& [name, stored] : m_Frames) {
        // A copy, because NumbersOf hands out pointers for writing too.
        SpriteFrame frame = stored;
        index += name + ' ' + frame.page;
        for (const float* number : NumbersOf(frame))
            index += fmt::format(" {}", *number);
        index += '\n';
    }
    return index;
}

void SpriteAtlas::Add(std::string name, SpriteFrame frame)
{
    m_Frames.insert_or_assign(std::move(name), std::move(frame));
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const
{
    const auto found = m_Frames.find(name);
    // The map's entries stay where they are, so the pointer survives later additions of other
    // names.
    return found == m_Frames.end() ? nullptr : &found->second;
}

}  // namespace engine::ui
