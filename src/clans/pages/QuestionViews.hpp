#pragma once

// The questions with Yes and No before a leave, a removal and a move to another team.

#include <string>

#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

/// A question with Yes and No: leaving, removing a member, or moving to another team.
class UIClanPageConfirm : public UIClanPageBase {
public:
    void OnShow(const ModelPtr& model) override;
    void Awake() override;
    static void Describe(Fields<UIClanPageConfirm>& f);

protected:
    virtual void Fill(const ModelPtr& model) = 0;
    void SetTexts(const std::string& header, const std::string& content);

    Handle<Text> _textHeader;
    Handle<Text> _textContent;
    Handle<Text> _textWarning;
    Handle<Text> _textButtonYes;
    Handle<Text> _textButtonNo;
    Handle<Button> _buttonYes;
    Handle<Button> _buttonNo;
    std::function<void()> _yes;
    std::function<void()> _no;
};

class UIClanPageLeaveClanConfirm final : public UIClanPageConfirm {
public:
    ClanPageRole Role() const override { return ClanPageRole::LeaveClanConfirm; }

protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageLeaveClanConfirm>& f) { f.Base<UIClanPageConfirm>(); }
};

class UIClanPageKickPlayerConfirm final : public UIClanPageConfirm {
public:
    ClanPageRole Role() const override { return ClanPageRole::KickPlayerConfirm; }

protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageKickPlayerConfirm>& f) { f.Base<UIClanPageConfirm>(); }
};

/// A short card of a team: what it is to the player, its badge and its name.
class UIClanShortInfo final : public Component {
public:
    void Init(const CSClanModel& clan, const std::string& header);
    static void Describe(Fields<UIClanShortInfo>& f);

private:
    Handle<Text> _textHeader;
    Handle<Text> _textClanName;
    Handle<Image> _imageClanIcon;
};

class UIClanPageJumpToClan final : public UIClanPageConfirm {
public:
    ClanPageRole Role() const override { return ClanPageRole::JumpToClan; }

protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageJumpToClan>& f);

private:
    Handle<UIClanShortInfo> _oldClanShortInfo;
    Handle<UIClanShortInfo> _newClanShortInfo;
};

}  // namespace hv::clans
