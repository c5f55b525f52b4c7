// The open and save file dialogs, drawn in the game window over one folder: the forms
// "OpenDialog" and "SaveDialog" with the file list lbFiles, the edit edFileName and the
// buttons btOK and btCancel. A name must not lead out of the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

namespace marrowby {

struct FileDialogOptions {
    std::string Folder;     // a game path such as "\SAVE"
    std::string Extension;  // ".sav"; empty lists every file
    std::string Title;
    std::string FileName;  // proposed name
};

// The chosen file, or nothing when cancelled. Open insists on an existing file; Save adds the
// extension when the name lacks it.
std::optional<std::filesystem::path> ShowOpenDialog(const FileDialogOptions& options);
std::optional<std::filesystem::path> ShowSaveDialog(const FileDialogOptions& options);

// Why a typed file name cannot be used ("" when it can): empty, or naming a folder.
std::string FileNameProblem(const std::string& name);

class FileDialogForm : public Form {
  public:
    FileDialogForm(bool saving, const FileDialogOptions& options);

    Label lbFolder{*this, "lbFolder"};
    ListBox lbFiles{*this, "lbFiles"};
    Label lbName{*this, "lbName"};
    Edit edFileName{*this, "edFileName"};
    Button btOK{*this, "btOK"};
    Button btCancel{*this, "btCancel"};

    void FormActivate() override;
    std::optional<std::filesystem::path> Chosen() const { return chosen_; }

  private:
    void Accept();
    bool saving_;
    FileDialogOptions options_;
    std::filesystem::path folder_;
    std::optional<std::filesystem::path> chosen_;
};

}  // namespace marrowby
