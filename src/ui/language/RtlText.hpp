#pragma once

#include <functional>
#include <string>

// Breaks text that is already in display order into lines. A label would fill them from the left, and so show the
// end of the sentence first.
namespace hv::ui::rtl {

/// Letters of the script, also in their joined forms.
bool ContainsArabic(const std::string& text);

/// Fills each line from the end of the text. A word that is too long stays alone on its line.
std::string InsertLineBreaks(const std::string& text, const std::function<bool(const std::string&)>& doesFitInLine);

/// Gives every word its own complete formatting, so that words can be moved.
std::string PutTagsAroundEachWord(const std::string& text);

/// While lines are split, a sprite tag is a word without blanks or brackets.
std::string PrepareSpriteTags(const std::string& text);
std::string UnprepareSpriteTags(const std::string& text);

}  // namespace hv::ui::rtl
