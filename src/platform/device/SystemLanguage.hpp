/*
 * Numbers the languages and hands their names to `HV_ENUM`.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv {

/// The numbers are stored.
enum class SystemLanguage {
    // The values are implicit and count from 0, so English is 10 and Unknown is 42. An entry
    // inserted or moved here would shift those after it, and numbers already stored would then
    // mean other languages.
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    // These two are 40 and 41, apart from the plain Chinese, which is 6.
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};
// A macro cannot read the enum, so the names are listed again; keep both lists the same.
HV_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
        Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
        Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
        Unknown)

}  // namespace hv
