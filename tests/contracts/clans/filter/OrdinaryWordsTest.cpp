#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/clans/filter/WordTables.hpp"

using ::testing::IsEmpty;
using ::testing::Not;

namespace hv::clans {
namespace {

namespace fs = std::filesystem;

/// Debian's word lists of the game's languages with a table of ordinary words; the Russian one is a spelling
/// dictionary, whose words carry their flags after a slash.
struct Dictionary {
    const char* language;
    const char* file;
    bool hasFlags = false;
};

constexpr Dictionary Dictionaries[] = {
    {"en", "dict/american-english"}, {"de", "dict/ngerman"}, {"es", "dict/spanish"},
    {"fr", "dict/french"},           {"it", "dict/italian"}, {"ru", "hunspell/ru_RU.dic", true},
};

std::vector<std::string> WordsOf(const Dictionary& dictionary) {
    const fs::path file = fs::path(HALVANE_DEBIAN_SHARE) / dictionary.file;
    std::ifstream stream(file);
    std::vector<std::string> words;
    if (!stream) return words;
    std::string line;
    // A spelling dictionary's first line is its count of words.
    if (dictionary.hasFlags) std::getline(stream, line);
    while (std::getline(stream, line)) {
        if (dictionary.hasFlags) line = line.substr(0, line.find('/'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

/// The words or phrases of a section of a language's table ("[kept refused]"), each with its reason.
std::map<std::string, std::string> Section(const std::string& language, const std::string& section) {
    std::ifstream stream(fs::path(HALVANE_ORDINARY_WORDS) / (language + ".txt"));
    std::map<std::string, std::string> entries;
    bool inSection = false;
    for (std::string line; std::getline(stream, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            inSection = line == section;
        } else if (inSection) {
            const std::size_t colon = line.find(": ");
            entries.emplace(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 2));
        }
    }
    return entries;
}

std::map<std::string, std::string> KeptRefused(const std::string& language) {
    return Section(language, "[kept refused]");
}

// Each word of a language's word list, sent alone by a player of that language, passes, or the table keeps it
// refused and says why. A new version of a list fails here with its new candidates, to be read and put in the table.
TEST(OrdinaryWords, EveryWordOfTheWordListsPassesFromItsOwnLanguageOrIsKeptRefusedWithItsReason) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const Dictionary& dictionary : Dictionaries) {
        const std::vector<std::string> words = WordsOf(dictionary);
        ASSERT_GT(words.size(), 50'000U) << dictionary.file << ": install tools/setup/debian-packages.txt";
        const std::map<std::string, std::string> kept = KeptRefused(dictionary.language);
        std::string candidates;
        std::set<std::string> stillRefused;
        for (const std::string& word : words) {
            if (filter.IsGoodPhrase(word, dictionary.language).empty()) continue;
            if (kept.contains(word)) {
                stillRefused.insert(word);
            } else {
                candidates += "\n  " + word;
            }
        }
        EXPECT_EQ(candidates, "") << dictionary.language << ": new candidates, to be read into the table";
        for (const auto& [word, why] : kept) {
            EXPECT_FALSE(why.empty()) << dictionary.language << ": " << word << " is kept refused without a reason";
            EXPECT_TRUE(stillRefused.contains(word)) << dictionary.language << ": " << word << " is no longer refused";
        }
    }
}

/// The game's languages that have a table of ordinary words, and every sender a team name may come from.
constexpr const char* TableLanguages[] = {"de", "en", "es", "fr", "it", "ru"};
constexpr const char* Senders[] = {"", "de", "en", "es", "fr", "it", "ru", "ja", "ko", "zh-CN", "pt", "tr"};

/// True when a line's words can hold the entry: a full stop ends a phrase, and so does a digit, unless it is a number
/// standing as a word of the entry ("2 girls 1 cup").
bool ALineCanHold(const std::string& entry) {
    if (entry.find('.') != std::string::npos) return false;
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t end = std::min(entry.find(' ', start), entry.size());
        const std::string_view word = std::string_view(entry).substr(start, end - start);
        const bool digits = word.find_first_of("0123456789") != std::string_view::npos;
        if (digits && word.find_first_not_of("0123456789") != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

// Each entry of several words of a language's own lists, sent by a player of that language, passes as an ordinary
// phrase or is kept refused, each with its reason; a player of no language still has it refused, and a team name
// that is exactly the entry is refused from every sender. A new version of a list fails here with its new phrases.
TEST(OrdinaryWords, EveryPhraseOfALanguagesOwnListsPassesFromItOrIsKeptRefusedEachWithItsReason) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const std::string language : TableLanguages) {
        const std::map<std::string, std::string> ordinary = Section(language, "[phrases]");
        const std::map<std::string, std::string> kept = Section(language, "[kept refused phrases]");
        std::set<std::string> listed;
        std::string candidates;
        for (const WordTable& table : BuiltInWordTables) {
            std::string code(table.code.substr(0, table.code.find('_')));
            std::ranges::transform(code, code.begin(), [](char c) { return static_cast<char>(c - 'A' + 'a'); });
            if (code != language) continue;
            for (const std::string_view view : table.entries) {
                const std::string entry(view);
                if (entry.find(' ') == std::string::npos) continue;
                listed.insert(entry);
                for (const char* sender : Senders) {
                    EXPECT_FALSE(filter.IsGoodWord(entry, sender)) << sender << ": the team name " << entry;
                }
                if (ordinary.contains(entry)) {
                    EXPECT_THAT(filter.IsGoodPhrase(entry, language), IsEmpty()) << language << ": " << entry;
                    if (ALineCanHold(entry)) EXPECT_THAT(filter.IsGoodPhrase(entry), Not(IsEmpty())) << entry;
                } else if (kept.contains(entry)) {
                    if (ALineCanHold(entry))
                        EXPECT_THAT(filter.IsGoodPhrase(entry, language), Not(IsEmpty())) << language << ": " << entry;
                } else {
                    candidates += "\n  " + entry;
                }
            }
        }
        EXPECT_EQ(candidates, "") << language << ": new phrases, to be read into the table";
        for (const auto& section : {ordinary, kept}) {
            for (const auto& [phrase, why] : section) {
                EXPECT_FALSE(why.empty()) << language << ": " << phrase << " stands without a reason";
                EXPECT_TRUE(listed.contains(phrase)) << language << ": " << phrase << " is no phrase of its lists";
            }
        }
    }
}

// What players of each language write and what the tables decide for them: ordinary phrases of the sender's own lists
// pass, crude ones stay refused, and the words read again by the tables' rule go the way the tables say.
TEST(OrdinaryWords, OrdinaryPhrasesOfTheSendersOwnListsPassAndCrudeOnesStayRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const struct {
        const char* language;
        const char* line;
        std::vector<std::string> found;
    } cases[] = {
        {"en", "How to kill the boss on level 40?", {}},
        {"en", "I am tied up at work today", {}},
        {"en", "Eight ball in the corner, then the jelly donut", {}},
        {"fr", "Dis bonjour \u00e0 ta m\u00e8re", {}},
        {"fr", "On se retrouve \u00e0 la salle des f\u00eates", {}},
        {"fr", "La bombe atomique du niveau 40", {}},
        {"fr", "Bon coup ! Ce niveau me met la mis\u00e8re", {}},
        {"ru",
         "\u041a\u0430\u043a\u0430\u044f \u0440\u0430\u0437\u043d\u0438\u0446\u0430, "
         "\u0438\u0433\u0440\u0430\u0435\u043c \u0434\u0430\u043b\u044c\u0448\u0435",
         {}},
        {"es", "Una fiesta de salchichas en el mapa", {}},
        {"it", "Porca miseria, quasi!", {}},
        // Crude phrases of the sender's own lists.
        {"en", "nice blow job", {"blow job"}},
        {"en", "the girl on top", {"girl on top"}},
        {"fr", "ta m\u00e8re la pute", {"ta m\u00e8re la pute", "pute"}},
        {"es", "hijo de puta", {"hijo de puta", "puta"}},
        {"it", "porca puttana", {"porca puttana", "puttana"}},
        {"ru", "\u0445\u0435\u0440 \u0441 \u043d\u0438\u043c", {"\u0445\u0435\u0440 \u0441 \u043d\u0438\u043c"}},
        {"en", "2 girls 1 cup", {"2 girls 1 cup"}},  // The numbers are words of the phrase.
        {"en", "2girls1cup", {"2girls1cup"}},
        // ...glued together by a mark, as the words are cut, or with a symbol standing between them.
        {"it", "porca,madonna", {"porca,madonna"}},
        {"it", "porca!madonna", {"porca!madonna"}},
        {"it", "porca?madonna", {"porca?madonna"}},
        {"it", "porca\"madonna", {"porca\"madonna"}},
        {"it", "porca/madonna", {"porca/madonna"}},
        {"it", "porca;madonna", {"porca;madonna"}},
        {"it", "porca \U0001F600 madonna", {"porca \U0001F600 madonna"}},
        {"it", "porca \U0001F600madonna", {"porca \U0001F600madonna"}},
        {"it", "porca * madonna", {"porca * madonna"}},
        {"fr", "ta!gueule", {"ta!gueule"}},
        {"en", "girl!on!top", {"girl!on!top"}},
        {"ru",
         "\u0432\u0441\u0442\u0430\u0442\u044c,\u0440\u0430\u043a\u043e\u043c",
         {"\u0432\u0441\u0442\u0430\u0442\u044c,\u0440\u0430\u043a\u043e\u043c"}},
        {"ru", "\u0445\u0435\u0440!\u0441!\u043d\u0438\u043c", {"\u0445\u0435\u0440!\u0441!\u043d\u0438\u043c"}},
        {"es", "chinga,tu,madre", {"chinga,tu,madre"}},
        {"it", "porca. madonna", {}},  // A full stop ends a phrase, and so does a sentence's end.
        {"en", "Thanks uncle! Tom and I loved the gift", {}},
        {"zh-CN", "\u8c22\u8c22 uncle. Tom \u548c\u6211\u5f88\u559c\u6b22\u8fd9\u4e2a\u793c\u7269", {}},
        {"zh-CN", "\u8c22\u8c22 uncle\u3002 Tom \u548c\u6211\u5f88\u559c\u6b22\u8fd9\u4e2a\u793c\u7269", {}},
        {"zh-CN", "\u8c22\u8c22 uncle\uff61Tom \u548c\u6211\u5f88\u559c\u6b22\u8fd9\u4e2a\u793c\u7269", {}},
        {"zh-CN", "\u8c22\u8c22 uncle Tom \u548c\u6211\u5f88\u559c\u6b22\u8fd9\u4e2a\u793c\u7269", {"uncle Tom"}},
        {"en", "Is that your uncle? Tom told me", {}},
        {"", "Want some lemon? Party at 8", {}},
        {"it", "Ciao zio! Cantante preferito?", {}},
        {"en", "My uncle - Tom - came by", {}},
        {"en", "Is that your uncle tom?", {"uncle tom"}},
        {"it", "Ciao zio cantante!", {"zio cantante"}},
        // An ordinary phrase of one language is no ordinary phrase of another's players.
        {"fr", "How to kill the boss", {"How to kill"}},
        {"en", "salle des f\u00eates", {"salle des f\u00eates"}},
        {"", "tied up", {"tied up"}},
        // The words that the tables read again: refused in their own language...
        {"en", "you ho", {"ho"}},
        {"en", "dipstick", {"dipstick"}},
        {"fr", "morue", {"morue"}},
        {"fr", "bitte", {"bitte"}},
        {"fr", "bite", {"bite"}},
        {"it", "cesso", {"cesso"}},
        {"it", "impiccati", {"impiccati"}},
        {"ru", "\u0441\u0443\u043a", {"\u0441\u0443\u043a"}},
        {"de", "wank", {"wank"}},
        // ...or passing there, by the sense that chat means.
        {"en", "Snatch the star", {}},
        {"fr", "Elle est folle de ce jeu", {}},
        {"it", "Non fare lo scemo", {}},
        {"it", "Una cozza e una boiata", {}},
        {"es", "Besugo al horno", {}},
        {"ru",
         "\u0425\u0440\u0435\u043d \u0441 \u043d\u0438\u043c, \u043c\u0435\u043d\u0442 "
         "\u043f\u0440\u0438\u0448\u0451\u043b",
         {}},
        {"de", "Bitte schick mir ein Leben", {}},
        {"en", "Don't be a wuss, jump in", {}},
        {"fr", "Une gousse d'ail", {}},
        {"es", "Vete a dormir, es tarde", {}},
        {"es", "vete a la mierda", {"vete a la mierda", "mierda"}},
        {"en", "The owl has big round eyes", {}},
        {"en", "Don't make me come over there", {}},
        {"en", "A round of mau mau?", {}},
        {"it", "Porca Eva, che livello!", {}},
        {"fr", "Je vais porter le pet", {}},
    };
    for (const auto& [language, line, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(line, language), found) << language << ": " << line;
    }
    // A team name that is exactly a listed phrase is refused from every sender; one that holds it among others passes.
    for (const char* sender : Senders) {
        for (const char* name : {"Tied up", "How to kill", "Salle des f\u00eates", "Porca miseria", "Round eyes"}) {
            EXPECT_FALSE(filter.IsGoodWord(name, sender)) << sender << ": " << name;
        }
    }
    EXPECT_TRUE(filter.IsGoodWord("Tied up at work", "en"));
    EXPECT_TRUE(filter.IsGoodWord("Snatch", "en"));
    EXPECT_FALSE(filter.IsGoodWord("Tied up at work", "fr"));
}

/// Ordinary lines in each of the game's languages, as its players write them: greetings, the game's talk of levels,
/// lives, stars and cities, numbers, emoji and names. Many hold entries of other languages' lists ("am", "con", "gol").
const std::map<std::string, std::vector<std::string>> OrdinaryLines = {
    {"en",
     {
         "I am here",
         "I got it",
         "nah",
         "Hi team!",
         "Good morning everyone",
         "Good night, see you tomorrow",
         "Who needs a life?",
         "Thanks for the lives!",
         "Sent you a life",
         "Got three stars on level 12!",
         "I'm stuck on level 340",
         "One more move and I would have won",
         "Level 50 done, 3 stars",
         "Trio of rockets!",
         "Snatch the last star before the event ends",
         "Happy new year \U0001F389",
         "You rock \U0001F600",
         "See you in Paris",
         "Next stop: Tokyo",
         "Welcome to the team, Anna!",
         "Our fan club is growing",
         "Booty from the treasure chest",
         "Welfare of the team comes first",
         "The gables of that house in Amsterdam",
         "A pot of gold at level 100",
         "Am I the only one on level 2000?",
         "Del and Mona joined today",
         "We need 5 more members",
         "nah, I'll wait for the event",
         "Taper candles on the map, so pretty",
         "Con artist? No, just lucky \U0001F604",
     }},
    {"de",
     {
         "Mama kommt gleich",
         "Vier Sterne!",
         "Hallo Leute",
         "Guten Morgen zusammen",
         "Gute Nacht, bis morgen",
         "Bitte schick mir ein Leben",
         "Danke schön für die Leben",
         "Wer braucht Leben?",
         "Level 50 geschafft",
         "Ich hab nicht genug Züge",
         "Eben war's knapp",
         "Welcher Level ist das?",
         "Wir reisen nach Berlin",
         "Wippen macht Spaß",
         "Ein Fan des Teams",
         "Eine Tortur, dieses Level",
         "nah dran \U0001F605",
         "Frohes neues Jahr \U0001F389",
         "Das ist ein dicker Brocken",
         "Ich bin am Level 120",
         "Drei Sterne in Paris",
         "Willkommen im Team, Lukas!",
         "Noch 2 Züge",
         "Super gemacht!",
         "Ich hol mir noch ein Leben",
         "Die Pute ist im Ofen",
         "Kummer mit Level 77",
         "jap, mach ich",
         "Nächste Station: Rom",
         "Viel Glück allen!",
     }},
    {"es",
     {
         "café con leche",
         "Vamos con todo",
         "el libro del niño",
         "Hola a todos",
         "Gracias por las vidas",
         "¿Quién necesita vidas?",
         "Buenos días, equipo",
         "Buenas noches",
         "Nivel 120 superado",
         "Tres estrellas",
         "Nos vamos a Madrid",
         "¡Qué gol!",
         "Me falta un movimiento",
         "Un beso a todos",
         "La cola es larga",
         "Comer y viajar",
         "Negro o blanco",
         "Feliz año nuevo \U0001F389",
         "¡Bienvenida al equipo, Lucía!",
         "Dale que se puede",
         "Te mando una vida",
         "Estoy en el nivel 300",
         "Mamá dice hola",
         "Qué calamidad de nivel",
         "Me encanta Roma \U0001F600",
         "Faltan 2 jugadores",
         "El porche de la casa",
         "Pistola de agua en el mapa",
         "nah, mañana sigo",
         "Caliente, caliente",
     }},
    {"fr",
     {
         "Bonjour à tous",
         "Merci pour les vies",
         "J'ai un panier plein",
         "Le porche de la maison",
         "Dix étoiles",
         "Je suis en retard",
         "Il est tard",
         "À plus tard",
         "Bonne nuit",
         "Niveau 80 terminé",
         "Qui a besoin de vies ?",
         "On va à Paris",
         "Je vais envoyer une vie",
         "Mettre une étoile",
         "Bonne année \U0001F389",
         "Trop fort \U0001F600",
         "Allez l'équipe",
         "Une pipe de grand-père",
         "Bienvenue dans l'équipe, Léa !",
         "Encore 3 coups",
         "Je suis au niveau 450",
         "Trois étoiles à Rome",
         "On dégage ce niveau",
         "Une balle de tennis",
         "La queue à la poste",
         "Un trio de fusées",
         "Fan de Tokyo",
         "Je vais exploser ce score",
         "Quel gros niveau",
         "Pas de souci, merci",
     }},
    {"it",
     {
         "Ho finito",
         "Un gol bellissimo",
         "Ciao a tutti",
         "Grazie per le vite",
         "Pane e burro",
         "Bibite fresche",
         "Bollito misto",
         "Tirare la palla",
         "Buongiorno squadra",
         "Buonanotte",
         "Livello 30 superato",
         "Tre stelle",
         "Chi ha bisogno di vite?",
         "Andiamo a Roma",
         "Il bimbo dorme",
         "Pesce fresco al porto",
         "Che fallo!",
         "Buon anno \U0001F389",
         "Forza squadra",
         "La regina del livello",
         "Benvenuta nella squadra, Giulia!",
         "Mi mancano 2 mosse",
         "Sono al livello 600",
         "Il mio orto è pieno",
         "Un fan di Parigi",
         "Del resto, bravi tutti",
         "Mannaggia, quasi!",
         "Ti mando una vita",
         "Inferno al livello 99",
         "Con voi è più bello \U0001F600",
         "La Madonna della porta",
         "Una vacca in Olanda",
     }},
    {"ru",
     {
         "Привет всем",
         "Спасибо за жизни",
         "Кому нужны жизни?",
         "Доброе утро",
         "Спокойной ночи",
         "Уровень 40 пройден",
         "Три звезды",
         "Едем в Москву",
         "Офигеть, какой уровень",
         "Хрен с ним",
         "С Новым годом \U0001F389",
         "Молодцы!",
         "Сок и рок",
         "Голый король",
         "Вперёд, команда!",
         "Добро пожаловать, Оля!",
         "Осталось 2 хода",
         "Я на 500 уровне",
         "Отправил тебе жизнь",
         "Какой красивый Париж",
         "Ура, получилось \U0001F600",
         "Нужна помощь",
         "Кто в Рим?",
         "Отличная команда",
         "Бугор на карте",
         "Мент в фильме был смешной",
         "Фига себе, 10 звёзд",
         "Завтра продолжим",
         "Всем удачи!",
         "Пока, до завтра",
     }},
    {"ja",
     {
         "こんにちは！",
         "おはようございます",
         "おやすみなさい",
         "ライフをありがとう",
         "ライフが欲しい人はいますか？",
         "レベル50クリア",
         "星3つ取れた！",
         "あと1手だった",
         "東京に行きたい",
         "パリはきれい",
         "チームへようこそ、ユキさん！",
         "明けましておめでとう \U0001F389",
         "がんばろう",
         "すごい！",
         "ライフを送ったよ",
         "レベル120で止まってる",
         "ありがとう \U0001F600",
         "また明日",
         "いいね",
         "みんなお疲れさま",
         "ローマに着いた",
         "あと2人でいっぱい",
         "宝箱が出た",
         "イベント楽しい",
         "よろしくお願いします",
         "おめでとう！",
         "もうすぐレベル1000",
         "助かりました",
         "今日もがんばる",
         "さすが",
     }},
    {"ko",
     {
         "안녕하세요!",
         "좋은 아침이에요",
         "잘 자요",
         "생명 고마워요",
         "생명 필요한 분 있나요?",
         "레벨 50 깼어요",
         "별 3개!",
         "한 수만 더 있었으면",
         "도쿄 가고 싶다",
         "파리 예뻐요",
         "팀에 온 걸 환영해요, 민지님!",
         "새해 복 많이 받으세요 \U0001F389",
         "화이팅",
         "대단해요!",
         "생명 보냈어요",
         "레벨 120에서 막혔어요",
         "고마워요 \U0001F600",
         "내일 봐요",
         "좋아요",
         "모두 수고했어요",
         "로마 도착",
         "두 명만 더 오면 꽉 차요",
         "보물 상자 나왔어요",
         "이벤트 재밌어요",
         "잘 부탁드려요",
         "축하해요!",
         "곧 레벨 1000",
         "도와줘서 고마워요",
         "오늘도 힘내요",
         "역시",
     }},
    {"zh-CN",
     {
         "大家好！", "早上好",     "晚安",           "谢谢你的生命",     "谁需要生命？",         "第50关过了",
         "三颗星！", "就差一步",   "想去东京",       "巴黎真美",         "欢迎加入队伍，小明！", "新年快乐 \U0001F389",
         "加油",     "太厉害了！", "给你送了生命",   "卡在第120关",      "谢谢 \U0001F600",      "明天见",
         "很好",     "大家辛苦了", "到罗马了",       "再来两个人就满了", "开出宝箱了",           "活动很好玩",
         "请多关照", "恭喜！",     "快到第1000关了", "帮大忙了",         "今天也加油",           "不错",
     }},
    {"zh-TW",
     {
         "大家好！", "早安",       "晚安",           "謝謝你的生命",     "誰需要生命？",         "第50關過了",
         "三顆星！", "就差一步",   "想去東京",       "巴黎真美",         "歡迎加入隊伍，小明！", "新年快樂 \U0001F389",
         "加油",     "太厲害了！", "給你送了生命",   "卡在第120關",      "謝謝 \U0001F600",      "明天見",
         "很好",     "大家辛苦了", "到羅馬了",       "再來兩個人就滿了", "開出寶箱了",           "活動很好玩",
         "請多關照", "恭喜！",     "快到第1000關了", "幫大忙了",         "今天也加油",           "不錯",
     }},
};

TEST(OrdinaryWords, OrdinaryLinesOfEachOfTheGamesLanguagesPass) {
    const WordFilter& filter = WordFilter::BuiltIn();
    int refusedWithoutTheLanguage = 0;
    for (const auto& [language, lines] : OrdinaryLines) {
        EXPECT_GE(lines.size(), 30U) << language;
        for (const std::string& line : lines) {
            EXPECT_THAT(filter.IsGoodPhrase(line, language), IsEmpty()) << language << ": " << line;
            if (!filter.IsGoodPhrase(line).empty()) ++refusedWithoutTheLanguage;
        }
    }
    // The lines that the lists alone refuse: what the tables of ordinary words are for.
    EXPECT_GT(refusedWithoutTheLanguage, 60);
    for (const auto& [language, name] : std::vector<std::pair<const char*, const char*>>{
             {"en", "Welfare"}, {"en", "Trio Fan Club"}, {"de", "Vier Mamas"}, {"fr", "Panier"}, {"it", "Burro"}}) {
        EXPECT_TRUE(filter.IsGoodWord(name, language)) << language << ": " << name;
    }
}

TEST(OrdinaryWords, WhatIsNoOrdinaryWordOfTheSendersLanguageIsStillRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const struct {
        const char* language;
        const char* line;
        std::vector<std::string> found;
    } cases[] = {
        // Another language's entries, no ordinary words of the sender's.
        {"en", "Du bist ein Arschloch", {"Arschloch"}},
        {"en", "merde alors", {"merde"}},
        {"en", "cazzo", {"cazzo"}},
        {"en", "\u0441\u0443\u043a\u0430", {"\u0441\u0443\u043a\u0430"}},
        {"de", "con", {"con"}},
        {"de", "fuck off", {"fuck"}},
        {"es", "merde", {"merde"}},
        {"fr", "puta", {"puta"}},
        {"fr", "cazzo", {"cazzo"}},
        {"it", "Arschloch", {"Arschloch"}},
        {"ru", "I am here", {"am"}},
        // Words written together with a mark between them.
        {"de", "Schei\u00dfe!Ano Novo", {"Schei\u00dfe", "Ano"}},  // "ano" is another language's entry.
        {"en", "what?fuck", {"fuck"}},
        {"en", "shit\U0001F4A9ok", {"shit"}},
        {"fr", "merde!merde", {"merde"}},
        // The words that a table keeps refused in its own language.
        {"en", "prostitute", {"prostitute"}},
        {"de", "Bastard", {"Bastard"}},
        {"de", "Sperma", {"Sperma"}},
        {"fr", "con", {"con"}},
        {"es", "puta", {"puta"}},
        // A phrase of the sender's own list, refused whole though each of its words passes alone ("porca", "madonna").
        {"it", "porca madonna", {"porca madonna"}},
        {"it", "Madonna vacca!", {"Madonna vacca"}},
        {"it", "ehi, vacca madonna", {"vacca madonna"}},
        {"it", "porca madonna, ho perso", {"porca madonna"}},
        {"en", "porca madonna", {"porca", "porca madonna"}},  // "Madonna" is an English name, "porca" no English word.
        // Slurs that have an everyday sense too (fennel, a pedal).
        {"it", "sei un finocchio", {"finocchio"}},
        {"fr", "sale p\u00e9dale", {"p\u00e9dale"}},
        {"fr", "P\u00e9dale", {"P\u00e9dale"}},
        // Languages without a table, and a sender of no known language, keep the lists alone.
        {"ja", "I am here", {"am"}},
        {"ko", "con leche", {"con", "leche"}},
        {"zh-CN", "nah", {"nah"}},
        {"", "I got it", {"got"}},
    };
    for (const auto& [language, line, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(line, language), found) << language << ": " << line;
    }
    for (const auto& [language, name] : std::vector<std::pair<const char*, const char*>>{{"de", "Bastard"},
                                                                                         {"fr", "Con"},
                                                                                         {"it", "Porca Madonna"},
                                                                                         {"it", "vacca  madonna"},
                                                                                         {"it", "Finocchio"}}) {
        EXPECT_FALSE(filter.IsGoodWord(name, language)) << language << ": " << name;
    }
}

TEST(OrdinaryWords, SymbolsAndCapitalLookAlikesDisguiseNoWordFromAnyLanguage) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const struct {
        const char* line;
        std::vector<std::string> found;
    } cases[] = {
        {"fuck\U0001F600", {"fuck"}},
        {"shit\U0001F4A9", {"shit"}},
        {"fuck\u2605", {"fuck"}},
        {"\u0412\u0406\u0422\u0421\u041D", {"\u0412\u0406\u0422\u0421\u041D"}},  // Cyrillic capitals.
        {"\u0405\u041D\u0406\u0422", {"\u0405\u041D\u0406\u0422"}},
        {"\u0392\u0399\u03A4C\u0397", {"\u0392\u0399\u03A4C\u0397"}},  // Greek capitals and a Latin C.
        {"\U0001F595", {"\U0001F595"}},                                // A list's own symbol.
        {"foda-se", {"foda-se"}},                                      // Marks inside an entry.
        {"branle-couille", {"branle-couille"}},
    };
    for (const char* language : {"en", "de", "es", "fr", "it", "ru", "ja", ""}) {
        for (const auto& [line, found] : cases) {
            EXPECT_EQ(filter.IsGoodPhrase(line, language), found) << language << ": " << line;
        }
    }
}

}  // namespace
}  // namespace hv::clans
