// The in-window file dialogs.
#include "platform/FileDialog.h"

#include <algorithm>

#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {

namespace {
// Only spaces are trimmed. An all-space name becomes empty, which FileNameProblem then rejects.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A case-insensitive suffix test, so "GAME1.SAV" has ".sav". An empty extension matches every
// name.
bool HasExtension(const std::string& name, const std::string& extension) {
    if (extension.empty()) return true;
    if (name.size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The error_code overloads make an unreadable folder give a short or empty list instead of
// throwing. Only regular files are listed, sorted by bytes, so capitals come before lower case.
std::vector<std::string> FilesIn(const std::filesystem::path& folder,
                                 const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && HasExtension(name, extension)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The form lives only for this modal run. chosen_ stays empty unless Accept set it, so cancelling
// or closing yields nothing.
std::optional<std::filesystem::path> Run(bool saving, const FileDialogOptions& options) {
    FileDialogForm dialog(saving, options);
    dialog.ShowModal();
    return dialog.Chosen();
}
}  // namespace

// Refusing both separators and "."/".." keeps the name a single entry inside the dialog's folder.
std::string FileNameProblem(const std::string& name) {
    if (name.empty()) return "Please type a file name.";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..")
        return "A file name may not name a folder.";
    return {};
}

FileDialogForm::FileDialogForm(bool saving, const FileDialogOptions& options)
    : Form(saving ? "SaveDialog" : "OpenDialog"),
      saving_(saving),
      options_(options),
      folder_(ResolveGamePath(options.Folder)) {
    Caption = !options.Title.empty() ? options.Title : saving ? "Save As" : "Open";
    Position = FormPosition::ScreenCenter;
    SetClientSize(360, 270);
    lbFolder.SetBounds(10, 8, 340, 16);
    lbFolder.SetCaption("Folder: " + folder_.filename().string());
    lbFiles.SetBounds(10, 28, 340, 160);
    lbFiles.Items = FilesIn(folder_, options.Extension);
    lbName.SetBounds(10, 200, 70, 16);
    lbName.SetCaption("File name:");
    edFileName.SetBounds(80, 196, 270, 21);
    edFileName.SetText(options.FileName);
    btOK.SetBounds(194, 234, 75, 25);
    btOK.Caption = saving ? "Save" : "Open";
    btOK.Default = true;
    btCancel.SetBounds(275, 234, 75, 25);
    btCancel.Caption = "Cancel";
    btCancel.Cancel = true;
    btCancel.ModalResult = ModalResults::Cancel;
    // One click copies the picked name into the edit; a double click accepts directly.
    lbFiles.OnClick = [this] {
        if (lbFiles.ItemIndex >= 0) edFileName.SetText(lbFiles.Items[lbFiles.ItemIndex]);
    };
    lbFiles.OnDblClick = [this] { Accept(); };
    btOK.OnClick = [this] { Accept(); };
}

void FileDialogForm::FormActivate() {
    edFileName.SetFocus();
}

// Any problem shows a warning and returns, leaving the dialog open. When saving, a name without
// the extension gets it ("slot1" becomes "slot1.sav"), while "SLOT1.SAV" stays as it is. Opening
// also requires an existing regular file.
void FileDialogForm::Accept() {
    std::string name = Trim(edFileName.Text());
    if (std::string problem = FileNameProblem(name); !problem.empty()) {
        ShowMessageBox(problem, Caption, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (saving_ && !HasExtension(name, options_.Extension)) name += options_.Extension;
    std::filesystem::path file = GameFolderResolver().Resolve((folder_ / name).string());
    std::error_code error;
    if (!saving_ && !std::filesystem::is_regular_file(file, error)) {
        ShowMessageBox(name + "\rFile not found.", Caption, MessageButtons::Ok,
                       MessageIcon::Warning);
        return;
    }
    // Only a name that passed every check is stored, and the modal result becomes Ok.
    chosen_ = file;
    SetModalResult(ModalResults::Ok);
}

std::optional<std::filesystem::path> ShowOpenDialog(const FileDialogOptions& options) {
    return Run(false, options);
}

std::optional<std::filesystem::path> ShowSaveDialog(const FileDialogOptions& options) {
    return Run(true, options);
}

}  // namespace marrowby
