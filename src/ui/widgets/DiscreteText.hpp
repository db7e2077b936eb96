#pragma once

#include <deque>
#include <string>
#include <vector>

namespace hv::ui {

/// The typewriter state of one page: the revealed part and, in transparent colour, the rest but its last character.
class DiscreteText {
public:
    enum class EState { Active, Finished };
    static constexpr int MAX_CHARACTER_COUNT = 90;
    static constexpr float CharPerSecond = 0.025f;

    explicit DiscreteText(const std::string& text);

    bool IsFinished() const { return _state == EState::Finished; }
    std::string Text() const;
    void Update(float deltaTime);
    void Finish() { _state = EState::Finished; }
    void Clear() { _text.clear(); }

    /// The pages of a message; a negative count means the default.
    static std::deque<std::string> MessageSplit(const std::string& message, int overrideCharactersCount);
    static std::vector<std::string> GetSubmessages(const std::string& msg);

private:
    EState _state = EState::Active;
    /// Code points, so that no character is cut.
    std::u32string _text;
    float _rate = 0;
};

}  // namespace hv::ui
