/*
 * Packs the system messages, the key index, the forbidden words and the term files as one step.
 * PackTexts reads the whole catalog and compares its languages with the settings before it writes
 * anything, so a mismatch leaves no output from this step.
 */
#include "pack/text/TextStep.h"

#include "pack/Context.h"
#include "pack/Csv.h"
#include "pack/text/TextCatalog.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace pack {

namespace {

const std::string SettingsFile = "content/settings.json";
const std::string WordFile = TextFolder + "/forbidden-words.txt";

// The game compares a name letter for letter, so each word is listed in the three ways people type it.
std::string ForbiddenWords(const Context& context)
{
    // The set drops spellings that coincide and fixes the order of the output: "bad" gives BAD,
    // Bad and bad, while "BAD" gives a single line.
    std::set<std::string> spellings;
    for (const Csv::Row& row : ParseCsv(context.Read(WordFile), WordFile).rows) {
        std::string word = row.fields.front();
        spellings.insert(word);
        // Works on one byte at a time, so in the default C locale the bytes of non-ASCII letters
        // stay as they are. The word is changed in place, which is why each spelling is stored
        // before the next change.
        const auto raise = [](char& letter) { letter = std::toupper(static_cast<unsigned char>(letter)); };
        raise(word[0]);
        spellings.insert(word);
        std::ranges::for_each(word, raise);
        spellings.insert(word);
    }

    std::string file = "Word\n";
    for (const std::string& spelling : spellings)
        file += spelling + '\n';
    return file;
}

void PackTerms(Context& context, const TextCatalog& catalog)
{
    for (const std::string& language : catalog.Languages()) {
        for (const char* ending : {"0.txt", "1.txt"})
            context.Write("Term/" + language + ending, context.Read(TextFolder + "/terms/" + language + ending));
    }
}

void PackTexts(Context& context)
{
    const TextCatalog catalog = ReadTexts(context.SourceFolder());
    // JSON arrays are equal only if their order is too, so the same languages in another order are
    // refused.
    if (nlohmann::json::parse(context.Read(SettingsFile)).at("languages") != nlohmann::json(catalog.Languages()))
        throw ContentError({SettingsFile}, "its languages are not the columns of the text files");

    context.Write("CSV/SystemMsg.txt", catalog.SystemMessageFile());
    context.Write("CSV/TextKeys.txt", catalog.KeyFile());
    context.Write("CSV/Word.txt", ForbiddenWords(context));
    PackTerms(context, catalog);
}

}  // namespace

Step TextStep()
{
    return {.name = "text", .inputs = {TextFolder, SettingsFile, "tools/pack/text"}, .run = PackTexts};
}

}  // namespace pack
