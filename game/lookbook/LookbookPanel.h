#pragma once
// The lookbook of a dress-up scene: "Save look" asks for a name; the lookbook panel lists the
// event's saved looks newest first, a page at a time, each with a small picture made from the
// look, and loads, renames or (after asking) deletes them. Scripts reach it by name
// (`call LookbookPanel.SaveLookNamed "Gala"`).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lookbook/LookbookStore.h"

class LookTools;
class TextField;

class LookbookPanel : public eng::Behaviour {
    FS_BEHAVIOUR(LookbookPanel)
public:
    static constexpr int kPerPage = 6;

    struct Row {
        eng::Object* root = nullptr;
        eng::Object* thumb = nullptr;  // the picture's holder
        eng::Text* name = nullptr;
    };
    eng::Object *Panel = nullptr, *NamePanel = nullptr, *DeletePanel = nullptr, *ThumbCache = nullptr;
    eng::Text *PageText = nullptr, *Message = nullptr, *NameTitle = nullptr, *NameMessage = nullptr,
              *DeleteQuestion = nullptr;
    eng::Button *PrevButton = nullptr, *NextButton = nullptr;
    TextField* NameField = nullptr;
    std::vector<Row> Rows;
    void remapRefs(const eng::RefMap& m) override;

    void OpenLookbook();
    void CloseLookbook();
    void NextPage();
    void PrevPage();
    void LoadLook(int row);    // rows count from 0 on the page shown
    void RenameLook(int row);
    void DeleteLook(int row);  // asks first
    void ConfirmDelete();
    void CancelDelete();
    void SaveLook();           // asks for a name
    void SaveLookNamed(std::string name);  // a script's name and OK at once
    void ConfirmName();
    void CloseName();

    // The lookbook of the current data folder.
    static lookbook::LookbookStore& store();
    const std::vector<lookbook::SavedLook>& looks() const { return looks_; }
    int page() const { return page_; }

protected:
    void update() override;

private:
    LookTools* tools() const;
    void reload();
    void showPage();
    void say(eng::Text* where, const std::string& text);
    eng::Object* thumbnailOf(const lookbook::SavedLook& l);
    const lookbook::SavedLook* at(int row) const;

    std::vector<lookbook::SavedLook> looks_;
    std::map<std::int64_t, eng::Object*> thumbs_;
    int page_ = 0;
    std::int64_t renaming_ = 0, deleting_ = 0;
};
