/*
 * Loads the input pane's pictures from the compiled-in resources and hands them out by reference.
 * Each accessor passes its IconIndex value to icon(), whose first call registers the resources and
 * loads the whole set; later calls only index the finished list.
 */
#include "impl/input_pane_icons.h"

#include "icons/svg_icon.h"

#include <QList>
#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initInputPaneResources()
{
    Q_INIT_RESOURCE(input_pane);
}

namespace input_pane_impl {

namespace {

// The values count up from 0 and serve as positions in the list built by icon(), so a new entry
// needs its file name at the same place there.
enum IconIndex
{
    Send,
    CannedResponses,
    SelectSmiley,
    SelectAll,
    Cut,
    Copy,
    Paste,
    SendFile,
    SendImageFromClipboard,
    ShowImagePreviews,
    HideImagePreviews,
    InviteOperator,
    Block,
};

// Loaded together on first use, in the order of IconIndex.
const SvgIcon& icon(IconIndex index)
{
    // A function-local static runs its initialiser once, and the list is not changed afterwards,
    // so the references handed out stay valid.
    static const QList<SvgIcon> icons = [] {
        // Must come before the loop, because the ":/input_pane/" paths resolve only once the
        // resource is registered.
        initInputPaneResources();
        QList<SvgIcon> loaded;
        for (const char* name :
             {"send-icon", "canned-responses-icon", "select-smiley-icon", "select-all-icon",
              "cut-icon", "copy-icon", "paste-icon", "send-file-icon",
              "send-image-from-clipboard-icon", "show-image-previews-icon",
              "hide-image-previews-icon", "invite-operator-icon", "block-icon"})
            loaded.append(
                SvgIcon::fromFile(QStringLiteral(":/input_pane/%1.svg").arg(QLatin1String(name))));
        return loaded;
    }();
    // For example, Cut is 4 and picks the fifth name, "cut-icon".
    return icons[index];
}

} // namespace

const SvgIcon& Icons::send()
{
    return icon(Send);
}
const SvgIcon& Icons::cannedResponses()
{
    return icon(CannedResponses);
}
const SvgIcon& Icons::selectSmiley()
{
    return icon(SelectSmiley);
}
const SvgIcon& Icons::selectAll()
{
    return icon(SelectAll);
}
const SvgIcon& Icons::cut()
{
    return icon(Cut);
}
const SvgIcon& Icons::copy()
{
    return icon(Copy);
}
const SvgIcon& Icons::paste()
{
    return icon(Paste);
}
const SvgIcon& Icons::sendFile()
{
    return icon(SendFile);
}
const SvgIcon& Icons::sendImageFromClipboard()
{
    return icon(SendImageFromClipboard);
}
const SvgIcon& Icons::showImagePreviews()
{
    return icon(ShowImagePreviews);
}
const SvgIcon& Icons::hideImagePreviews()
{
    return icon(HideImagePreviews);
}
const SvgIcon& Icons::inviteOperator()
{
    return icon(InviteOperator);
}
const SvgIcon& Icons::block()
{
    return icon(Block);
}

} // namespace input_pane_impl
