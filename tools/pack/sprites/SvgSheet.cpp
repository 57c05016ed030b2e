/*
 * Cuts an SVG file into documents that stand alone, one for each top-level symbol, or one for the
 * whole file. ReadDrawings first gathers the shared definitions as text, and ReadDrawing then
 * wraps each picture together with that text in a new svg element. The view box, scale and border
 * come from the picture if it has them and otherwise from the root. Nothing is rasterised until
 * Render is called on a finished Drawing.
 */
#include "pack/sprites/SvgSheet.h"

#include "engine/base/Strings.h"
#include "engine/base/XmlElement.h"
#include "pack/Svg.h"

#include <fmt/core.h>

#include <sstream>

namespace pack {

namespace {

using engine::XmlElement;

constexpr float DefaultScale = 2;

std::string Print(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Leaves out the parent's own tag, so the children can be placed inside another element.
std::string PrintChildren(pugi::xml_node parent)
{
    std::string text;
    for (const pugi::xml_node child : parent.children())
        text += Print(child);
    return text;
}

// The picture if it has the attribute, and otherwise its sheet.
const XmlElement& Holder(const XmlElement& picture, const XmlElement& sheet, const char* attribute)
{
    return picture.Has(attribute) ? picture : sheet;
}

engine::ui::Insets ReadBorder(const XmlElement& holder)
{
    // Without the attribute the border is empty, and the whole picture may stretch.
    if (!holder.Has("data-border"))
        return {};
    const auto numbers = holder.Numbers("data-border");
    if (numbers.size() == 1)
        return {numbers[0], numbers[0], numbers[0], numbers[0]};
    if (numbers.size() != 4)
        holder.Refuse("data-border is one number or four");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The content of a symbol or of a whole file as a group, which keeps its classes and paint.
std::string AsGroup(pugi::xml_node picture)
{
    pugi::xml_document scratch;
    // The copy keeps the parsed sheet as it was, so only the printed text is renamed.
    pugi::xml_node group = scratch.append_copy(picture);
    // A symbol is painted only where something uses it, while a group is painted where it stands.
    group.set_name("g");
    // The same symbol is also among the shared definitions, where it must be the only one with its
    // id.
    group.remove_attribute("id");
    return Print(group);
}

Drawing ReadDrawing(const XmlElement& picture, const XmlElement& sheet, std::string name, std::string_view shared)
{
    const XmlElement& framed = Holder(picture, sheet, "viewBox");
    const auto box = framed.Numbers("viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        picture.Refuse("needs a viewBox of four numbers");

    // A viewBox of "0 0 32 16" gives a size of 32 by 16, which the default scale of 2 renders as
    // 64 by 32 pixels.
    Drawing drawing{.names = {std::move(name)},
                    .document = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                            R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{}">)"
                                            "<defs>{}</defs>{}</svg>",
                                            framed.Text("viewBox"), shared, AsGroup(picture.Raw())),
                    .size = {box[2], box[3]},
                    .scale = Holder(picture, sheet, "data-scale").Number("data-scale", DefaultScale),
                    .border = ReadBorder(Holder(picture, sheet, "data-border")),
                    .where = picture.Where()};
    // The aliases are views into this string, so it has to outlive the loop.
    const std::string aliases = picture.Text("data-alias", "");
    for (const std::string_view alias : engine::SplitWords(aliases))
        drawing.names.emplace_back(alias);

    // With a border of 8 on each side, a picture 16 wide has a middle of width 0 and is refused.
    const engine::Vec2 middle = drawing.border.Inside({engine::Vec2(0), drawing.size}).Size();
    if (middle.x <= 0 || middle.y <= 0)
        picture.Refuse("its borders leave nothing to stretch");
    return drawing;
}

}  // namespace

engine::Image Drawing::Render() const
{
    // A size of 0.2 at scale 2 would round to 0 pixels, so each side is raised to at least 1.
    const glm::ivec2 pixels = glm::max(glm::round(size * scale), 1.f);
    return RenderSvg(document, {pixels.x, pixels.y}, where);
}

std::vector<Drawing> ReadDrawings(std::string_view svg, const std::string& path, std::string_view common)
{
    const engine::XmlFile file(svg, path);
    const XmlElement sheet(file);
    std::string shared = PrintChildren(engine::XmlFile(common, "common.svg").Root());
    const auto symbols = sheet.Children("symbol");
    if (symbols.empty()) {
        // "ui/panel.svg" gives "panel". Without a slash, rfind returns npos, and adding 1 wraps it
        // to 0, the start of the path.
        const size_t start = path.rfind('/') + 1;
        return {ReadDrawing(sheet, sheet, path.substr(start, path.rfind('.') - start), shared)};
    }

    // With a view box, a symbol that another one uses can be given a size.
    for (const XmlElement& symbol : symbols) {
        // Raw refers to the node in the parsed sheet, so the new attribute is in the text printed
        // below. This loop must therefore run before PrintChildren.
        if (!symbol.Has("viewBox"))
            symbol.Raw().append_attribute("viewBox") = sheet.Text("viewBox").c_str();
    }
    shared += PrintChildren(sheet.Raw());

    std::vector<Drawing> drawings;
    for (const XmlElement& symbol : symbols)
        drawings.push_back(ReadDrawing(symbol, sheet, symbol.Text("id"), shared));
    return drawings;
}

}  // namespace pack
