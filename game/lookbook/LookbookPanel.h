#pragma once
// The lookbook of a dress-up scene: "Save look" asks for a name; the lookbook panel lists the
// event's saved looks newest first, a page at a time, each with a small picture of the look
// (drawn when it is saved and kept in the store beside it), and loads, renames or (after asking) deletes them. Scripts reach it by name
// (`call LookbookPanel.SaveLookNamed "Gala"`).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lookbook/LookbookStore.h"

class LookTools;
class TextField;

// LookbookPanel's operations by name: declared in the class, registered in its .cpp.
#define FS_LOOKBOOKPANEL_OPS(OP, INT, TEXT) \
    OP(OpenLookbook) OP(CloseLookbook) OP(NextPage) OP(PrevPage) \
    /* rows count from 0 on the page shown */ \
    INT(LoadLook) \
    INT(RenameLook) \
    /* asks first */ \
    INT(DeleteLook) \
    OP(ConfirmDelete) OP(CancelDelete) \
    /* asks for a name */ \
    OP(SaveLook) \
    /* a script's name and OK at once */ \
    TEXT(SaveLookNamed) \
    OP(ConfirmName) OP(CloseName)

class LookbookPanel : public eng::Behaviour {
    FS_BEHAVIOUR(LookbookPanel)
public:
    static constexpr int kPerPage = 6;

    struct Row {
        eng::Object* root = nullptr;
        eng::Image* picture = nullptr;  // the look, drawn small
        eng::Text* name = nullptr;
    };
    eng::Object *Panel = nullptr, *NamePanel = nullptr, *DeletePanel = nullptr;
    eng::Text *PageText = nullptr, *Message = nullptr, *NameTitle = nullptr, *NameMessage = nullptr,
              *DeleteQuestion = nullptr;
    eng::Button *PrevButton = nullptr, *NextButton = nullptr;
    TextField* NameField = nullptr;
    std::vector<Row> Rows;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_LOOKBOOKPANEL_OPS)

    // The lookbook of the current data folder.
    static lookbook::LookbookStore& store();
    const std::vector<lookbook::SavedLook>& looks() const { return looks_; }
    int page() const { return page_; }

protected:
    void update() override;
    void onDestroy() override;

private:
    LookTools* tools() const;
    void reload();
    void showPage();
    void say(eng::Text* where, const std::string& text);
    void showPictures();
    bool snapshot(std::string& png, std::vector<std::uint8_t>* rgba);
    void keepPicture(std::int64_t id);  // of the look the character wears now
    void makePicture(const lookbook::SavedLook& l);
    void pictureDecoded(std::int64_t id, bool ok, int w, int h, const std::vector<std::uint8_t>& rgba,
                        const std::string& why);
    class Decoder;
    const lookbook::SavedLook* at(int row) const;

    std::vector<lookbook::SavedLook> looks_;
    std::set<std::int64_t> shown_;       // looks whose pictures are in memory
    std::vector<std::int64_t> waiting_;  // of the page, still to be drawn
    std::set<std::int64_t> decoding_;    // kept pictures on their way back from the worker
    // A copy of the panel (a scene built from another) starts without a worker of its own.
    struct DecoderSlot {
        std::unique_ptr<Decoder> p;
        DecoderSlot();
        DecoderSlot(const DecoderSlot&);
        DecoderSlot& operator=(const DecoderSlot&);
        ~DecoderSlot();
    } decoder_;
    int page_ = 0;
    std::int64_t renaming_ = 0, deleting_ = 0;
};
