/*
 * Turns recipe text into a tree of statements and reads typed values out of them. The parser cuts
 * the text into tokens, and a block calls itself at an opening brace, so the tree follows the
 * braces. Values stay strings until a caller asks for numbers, a colour or a gradient. Small
 * readers then eat the text from the front and return an empty optional on failure, which the
 * calling method turns into an error that names file and line. Variables must be put in first,
 * with Expanded, since the number readers do not understand a $.
 */
#include "pack/mesh/Recipe.h"

#include "engine/base/Color.h"
#include "pack/Context.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace pack {
namespace {

// Splits a recipe into words, braces and the ends of statements, and nests the statements by their braces.
class Parser {
public:
    Parser(std::string_view text, std::string file) : m_Rest(text), m_File(std::move(file)) {}

    // Reads to the brace that closes `owner`, or to the end of the text when there is no owner.
    std::vector<Statement> Block(const Statement* owner)
    {
        std::vector<Statement> block;
        Statement current;
        for (;;) {
            const std::string_view token = Next();
            // A newline is a separator just like a semicolon, so a statement ends with its line
            // unless a backslash carries it on.
            if (!token.empty() && Separators.find(token) == std::string_view::npos) {
                AddWord(current, token);
                continue;
            }
            // The nested call also takes the closing brace, so the statement is complete here and
            // is stored below without waiting for a separator.
            if (token == "{")
                current.children = Children(current);
            // Blank lines and doubled separators leave the kind empty and add nothing. Storing
            // comes before the return below, so the last statement of a block needs no separator,
            // as in { a; b }.
            if (!current.kind.empty())
                block.push_back(std::exchange(current, {}));
            if (token == "}" && owner == nullptr)
                Here().Fail("this } closes nothing");
            // Blames the statement that opened the block, because the parser itself now stands at
            // the end of the text.
            if (token.empty() && owner != nullptr)
                owner->Fail("this { is never closed");
            if (token.empty() || token == "}")
                return block;
        }
    }

private:
    static constexpr std::string_view Separators = "{};\n";
    static constexpr std::string_view WordEnds = "{};\n \t\r";

    Statement Here() const
    {
        Statement here;
        here.where = {m_File, m_Line};
        return here;
    }

    std::vector<Statement> Children(const Statement& owner)
    {
        // A newline before the brace has already stored the statement, which leaves an empty kind
        // here.
        if (owner.kind.empty())
            Here().Fail("a { must follow its statement on the same line");
        return Block(&owner);
    }

    void AddWord(Statement& statement, std::string_view word) const
    {
        // The first word becomes the kind even if it holds an equals sign. Later words that hold
        // one become attributes, cut at the first: a=b=c gives a the value b=c.
        const std::size_t equals = word.find('=');
        if (statement.kind.empty()) {
            // Fixes the line at the first word, so a statement carried over several lines reports
            // where it begins.
            statement = Here();
            statement.kind = word;
        } else if (equals == std::string_view::npos) {
            statement.words.emplace_back(word);
        } else if (!statement.attributes.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            statement.Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
        }
    }

    std::string_view Take(std::size_t length)
    {
        // substr clamps the length, so the npos of a failed search takes all that is left.
        const std::string_view taken = m_Rest.substr(0, length);
        m_Rest.remove_prefix(taken.size());
        m_Line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    // Empty at the end of the text.
    std::string_view Next()
    {
        for (;;) {
            Take(m_Rest.find_first_not_of(" \t\r"));
            // A separator at the front is found at 0, and the minimum of 1 makes it a token of its
            // own. Otherwise the word runs up to the next separator or blank.
            const std::string_view token = Take(std::max<std::size_t>(m_Rest.find_first_of(WordEnds), 1));
            // These signs count only when they stand alone, so a word such as #fff is passed on
            // whole.
            if (token != "#" && token != "\\")
                return token;
            // The newline after a comment stays and ends the statement. After a backslash it is
            // taken too, and the statement goes on.
            Take(m_Rest.find('\n'));
            if (token == "\\")
                Take(1);
        }
    }

    std::string_view m_Rest;
    std::string m_File;
    int m_Line = 1;
};

bool Skip(std::string_view& text, char symbol)
{
    if (!text.starts_with(symbol))
        return false;
    text.remove_prefix(1);
    return true;
}

// The readers below take what they understand off the front of `text`.
std::optional<float> ReadSigned(std::string_view& text)
{
    float sign = 1;
    // Repeated signs cancel out: --3 is 3.
    while (Skip(text, '-'))
        sign = -sign;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(end - text.data());
    return error == std::errc{} ? std::optional{sign * value} : std::nullopt;
}

std::optional<float> ReadProduct(std::string_view& text)
{
    const std::optional<float> first = ReadSigned(text);
    if (!first || !Skip(text, '*'))
        return first;
    const std::optional<float> rest = ReadProduct(text);
    return rest ? std::optional{*first * *rest} : std::nullopt;
}

std::optional<float> ReadSum(std::string_view& text)
{
    const std::optional<float> first = ReadProduct(text);
    // A plus is taken, but a minus stays as the sign of the next number. That keeps the recursion
    // from regrouping a subtraction: 5-2-1 is read as 5 + (-2 + -1) = 2, not as 5 - (2 - 1) = 4.
    if (!first || !(Skip(text, '+') || text.starts_with('-')))
        return first;
    const std::optional<float> rest = ReadSum(text);
    return rest ? std::optional{*first + *rest} : std::nullopt;
}

std::optional<glm::vec4> ReadHexColor(std::string_view& text)
{
    const std::string_view hex = text.substr(0, text.find_first_of("+-"));
    text.remove_prefix(hex.size());
    return engine::ParseColor(hex);
}

template <typename Vector>
Vector ReadVector(const Statement& statement, std::string_view name, Vector vector)
{
    if (!statement.Has(name))
        return vector;
    const std::vector<float> numbers = statement.ParseNumbers(statement.Text(name));
    if (numbers.size() != 1 && static_cast<int>(numbers.size()) != Vector::length())
        statement.Fail(fmt::format("'{}' takes 1 or {} numbers", name, Vector::length()));
    // ParseNumbers returns at least one number, so the modulo never divides by 0. A single number
    // is used for each coordinate.
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = numbers[i % numbers.size()];
    return vector;
}

}  // namespace

void Statement::Fail(std::string_view reason) const
{
    throw ContentError(where, reason);
}

const std::string& Statement::Name() const
{
    if (words.empty())
        Fail(fmt::format("'{}' needs a name", kind));
    return words.front();
}

bool Statement::HasWord(std::string_view word) const
{
    return std::ranges::find(words, word) != words.end();
}

const std::string& Statement::Text(std::string_view name) const
{
    const auto found = attributes.find(name);
    if (found == attributes.end())
        Fail(fmt::format("'{}' needs {}=", kind, name));
    return found->second;
}

std::string Statement::Text(std::string_view name, std::string_view fallback) const
{
    return Has(name) ? Text(name) : std::string{fallback};
}

float Statement::Number(std::string_view name) const
{
    const std::vector<float> numbers = ParseNumbers(Text(name));
    if (numbers.size() != 1)
        Fail(fmt::format("'{}' takes one number", name));
    return numbers.front();
}

float Statement::Number(std::string_view name, float fallback) const
{
    return Has(name) ? Number(name) : fallback;
}

int Statement::Count(std::string_view name, int fallback) const
{
    constexpr float Most = 10000;
    const float count = Number(name, static_cast<float>(fallback));
    // The fallback passes through the same check. Comparing with floor rejects 2.5 and also nan,
    // which slips past the first two tests, so the cast below gets a value that fits.
    if (count < 1 || count > Most || count != glm::floor(count))
        Fail(fmt::format("'{}' takes a whole number from 1 to {}", name, Most));
    return static_cast<int>(count);
}

glm::vec2 Statement::Pair(std::string_view name, glm::vec2 fallback) const
{
    return ReadVector(*this, name, fallback);
}

glm::vec3 Statement::Vector(std::string_view name, glm::vec3 fallback) const
{
    return ReadVector(*this, name, fallback);
}

std::vector<float> Statement::ParseNumbers(std::string_view text) const
{
    std::vector<float> numbers;
    std::string_view rest = text;
    // Succeeds only if the text ends right after a number. "1,2" gives two numbers, while an empty
    // text, "1,2," and "1x" all end in the failure below.
    for (std::optional<float> number = ReadSum(rest); number; number = ReadSum(rest)) {
        numbers.push_back(*number);
        if (rest.empty())
            return numbers;
        if (!Skip(rest, ','))
            break;
    }
    Fail(fmt::format("expected numbers, found '{}'", text));
}

glm::vec4 Statement::ParseColor(std::string_view text) const
{
    // Shades lean towards the interface's ink: they look richer than ones that lean towards black.
    constexpr glm::vec3 Ink{0.11F, 0.08F, 0.2F};
    constexpr glm::vec3 White{1};
    std::string_view rest = text;
    std::optional<glm::vec4> color = ReadHexColor(rest);
    // Shades apply from left to right, each to the result of the last. With +0.5-0.5 a red of 0.2
    // goes halfway to white, 0.6, and then halfway to the ink's 0.11, 0.355. A sign without a
    // number fails.
    while (color && !rest.empty()) {
        const bool lighter = Skip(rest, '+');
        const std::optional<float> amount = lighter || Skip(rest, '-') ? ReadSigned(rest) : std::nullopt;
        // The target has the colour's own alpha, so shading leaves alpha as it was.
        color = amount ? std::optional{glm::mix(*color, glm::vec4{lighter ? White : Ink, color->a}, *amount)}
                       : std::nullopt;
    }
    if (!color)
        Fail(fmt::format("expected a colour, found '{}'", text));
    return *color;
}

Gradient Statement::ParseGradient(std::string_view text) const
{
    const std::size_t tilde = text.find('~');
    // The part before the ~ is the bottom colour and the part after it the top. Without a ~ both
    // are the same.
    const glm::vec4 bottom = ParseColor(text.substr(0, tilde));
    return {bottom, tilde == std::string_view::npos ? bottom : ParseColor(text.substr(tilde + 1))};
}

std::string Statement::Expand(std::string_view text, const Variables& variables) const
{
    std::string expanded;
    while (!text.empty()) {
        if (!Skip(text, '$')) {
            expanded += text.front();
            text.remove_prefix(1);
            continue;
        }
        // The name is the longest run of letters and digits, so $a_b is the variable a followed by
        // _b. The value put in its place is not searched for further variables.
        const std::string_view name{text.begin(),
                                    std::ranges::find_if(text, [](unsigned char c) { return std::isalnum(c) == 0; })};
        const auto found = variables.find(name);
        if (found == variables.end())
            Fail(fmt::format("unknown variable ${}", name));
        expanded += found->second;
        text.remove_prefix(name.size());
    }
    return expanded;
}

Statement Statement::Expanded(const Variables& variables) const
{
    // Attribute names are kept as written; only their values are expanded. Children are left
    // empty, so whoever needs them takes them from the original statement and expands them with
    // the variables of their own block.
    Statement expanded{Expand(kind, variables), words, attributes, {}, where};
    for (std::string& word : expanded.words)
        word = Expand(word, variables);
    for (auto& [name, value] : expanded.attributes)
        value = Expand(value, variables);
    return expanded;
}

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& file)
{
    return Parser{text, file}.Block(nullptr);
}

std::vector<Statement> ReadRecipes(const Context& context, const std::string& folder)
{
    std::vector<Statement> statements;
    for (const std::string& file : context.List(folder, ".recipe"))
        std::ranges::move(ParseRecipe(context.Read(file), file), std::back_inserter(statements));
    return statements;
}

}  // namespace pack
