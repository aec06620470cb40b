/*
 * Shows the mind maps of one scope on four tiles and deletes the teacher's own. A load clears the
 * tiles, asks for the total, shows as many tiles as the page needs, and then fetches the title and
 * the picture of each shown tile separately. The tile records hold the replies still awaited and
 * the file name, which goes along when a map is opened. The steps handed over on opening lead out
 * of the list: back to the menu, to a new map, or to the viewer.
 */
#include "screens/revision/MindMapList.h"

#include "screens/revision/SubjectLine.h"
#include "service/Numbers.h"

namespace {

struct Scripts {
    const char* total;
    const char* title;
    // Its reply is a name without an extension; fetchPicture adds ".jpeg".
    const char* fileName;
};

Scripts scriptsOf(Scope scope)
{
    constexpr Scripts byScope[] = {{"mindmaptotala.php", "mindmapnamea.php", "mindmapfilenamea.php"},
                                   {"mindmaptotal3.php", "mindmapname3.php", "mindmapfilename3.php"},
                                   {"mindmaptotal3b.php", "mindmapname3b.php", "mindmapfilename3b.php"}};
    // The index is the scope's value less one, so the rows above must keep the order of Scope's
    // values.
    return byScope[int(scope) - 1];
}

} // namespace

MindMapList::MindMapList(AppController& app)
    : Presenter(app), m_list(app, tiles,
                             {.panel = "mindmapedit",
                              .rows = "mindmap",
                              .back = "revisionback",
                              .screenKeepsBack = true,
                              .arrow = "revisionforward",
                              .arrowButton = "forwardbutton3"})
{
}

void MindMapList::open(Scope scope, Steps steps)
{
    classorown = scope;
    m_steps = std::move(steps);

    // The list comes with the dialogs of its maps, among them the new map's.
    if (buildOnce("hasMindMaps")) {
        showGroup(m_list.listPanel(), state());
        field("mindmapsavemessage.titletext").restrict("0-9A-Za-z ");
    }
    const Panel mindmapedit = m_list.listPanel();
    // From here on the settings are made on each open and not just with the first build, because
    // the scope can differ from one open to the next.
    mindmapedit.set("scope", int(scope));
    mindmapedit.button("addtolist").setVisible(scope == Scope::own);
    mindmapedit.button("addtolist").arm(m_steps.add);
    for (int tile = 1; tile <= tiles; ++tile) {
        const Button deletemindmap = m_list.row(tile).button("deletemindmap");
        deletemindmap.setVisible(scope == Scope::own);
        deletemindmap.arm({this, &MindMapList::deletemindmappress, tile});
        m_list.row(tile).button("editmindmap").arm({this, &MindMapList::editmindmappress, tile});
    }

    m_list.enter({.load = {this, &MindMapList::reloadmindmaps}, .leave = m_steps.leave});
    // Armed after enter, so that this handler is the last one set on the arrow.
    button("revisionforward.forwardbutton3").arm({this, &MindMapList::forwardbuttonpressmindmap});
}

void MindMapList::reloadmindmaps()
{
    // Whatever a tile kept of the page before would have the wrong map deleted or reported.
    for (int tile = 1; tile <= tiles; ++tile) {
        Tile& held = m_tiles.at(tile - 1);
        held.title.drop();
        held.picture.drop();
        held.fileName.clear();
        // An empty title and a null image also mark the tile as not ready: deletemindmappress and
        // editmindmappress return early on them.
        title(tile).clear();
        picture(tile).set("image", QImage());
    }

    showPageNumber();
    request(scriptsOf(classorown).total, scopeForm())
        .onStatus({this, &MindMapList::onLoginCompletemindmaptotal});
}

void MindMapList::onLoginCompletemindmaptotal(const QString& mindmaptotal)
{
    // Has to come before tilesToShow, which reads the total from the list.
    m_list.setTotal(leadingInteger(mindmaptotal));
    const int shown = tilesToShow();
    for (int tile = 1; tile <= tiles; ++tile) {
        m_list.row(tile).setVisible(tile <= shown);
        if (tile <= shown)
            mindmapdata(tile);
    }
    m_list.listPanel().panel("emptynotice").setVisible(shown == 0);
    m_list.showArrow();
    // The list does not wait for its tiles; titles and pictures appear as their replies arrive.
    m_list.slideIn();
}

int MindMapList::tilesToShow() const
{
    if (m_list.total() == 0)
        return 0;
    // With 10 maps and a page that starts at map 9, 10 - 9 + 1 = 2 tiles show; from map 5 on, 6
    // are left and the four tiles are full.
    const int left = m_list.total() - m_list.itemNumber(1) + 1;
    return left >= 1 && left < tiles ? left : tiles;
}

void MindMapList::mindmapdata(int tile)
{
    const Scripts scripts = scriptsOf(classorown);
    const Form form = scopeForm().add("mindmapnumber", m_list.itemNumber(tile));
    Tile& held = m_tiles.at(tile - 1);
    held.title.await(request(scripts.title, form).onStatus([this, tile](const QString& name) {
        title(tile).setValue(name);
    }));
    // Title and picture have a loader each, so neither waits for the other. The picture takes two
    // requests, first for its file name and then for its bytes.
    held.picture.await(request(scripts.fileName, form).onStatus({this, &MindMapList::fetchPicture, tile}));
}

void MindMapList::fetchPicture(int tile, const QString& fileName)
{
    Tile& held = m_tiles.at(tile - 1);
    held.fileName = fileName;
    // Uses the loader that waited for the file name, so the one drop in reloadmindmaps covers both
    // steps.
    held.picture.await(fetch(fileName + ".jpeg").onBody([this, tile](const QByteArray& bytes) {
        // Bytes that cannot be decoded give a null image, and the tile then does not open.
        picture(tile).set("image", QImage::fromData(bytes));
    }));
}

void MindMapList::forwardbuttonpressmindmap()
{
    showbusyoverlay();
    m_list.listPanel().slideOut(Side::left).then([this] {
        // The page turns after the slide, so the tiles keep their map numbers while they are still
        // in view.
        m_list.toNextPage();
        reloadmindmaps();
    });
}

void MindMapList::backbuttonpress()
{
    m_list.backbuttonpress();
    showPageNumber();
}

void MindMapList::showPageNumber() const
{
    m_list.listPanel().text("mindmappage").setValue(QString::number(m_list.page()));
}

void MindMapList::makeWayForBoard(Step next) const
{
    m_list.listPanel().slideOut(Side::left);
    showbusyoverlay();
    // Four maps or fewer fit on one page, which leaves no arrow to fade.
    if (m_list.total() > tiles)
        panel("revisionforward").fadeOut();
    panel("world").fadeOut().then(std::move(next));
}

void MindMapList::editmindmappress(int tile)
{
    // Takes its own copy of the name and picture, because the tile's image is cleared before the
    // viewer gets the map. Coming back from the viewer reloads the page and so fetches it again.
    const Map map{m_tiles.at(tile - 1).fileName, picture(tile).get("image").value<QImage>()};
    if (map.picture.isNull())
        return;

    makeWayForBoard([this, tile, map] {
        picture(tile).set("image", QImage());
        m_steps.view(map);
    });
}

void MindMapList::deletemindmappress(int tile)
{
    if (title(tile).isEmpty())
        return;

    const Dialog question = deleteQuestion();
    question.text("titletext").setValue(title(tile).value());
    overlay().showDimmer();
    // The map's number is bound now, so yes deletes the map whose title the question shows.
    question.button("yesbutton")
        .arm({this, &MindMapList::mindmapdeleteyesbuttonpress, m_list.itemNumber(tile)});
    question.closeOn("nobutton", [this] { overlay().hideDimmer(); });
    question.open();
}

// Unlike other questions, this one keeps its yes while it leaves: a second yes starts its slides afresh, and
// the delete waits for the end of the last.
void MindMapList::mindmapdeleteyesbuttonpress(int mindmapdelete)
{
    // Once yes is pressed, the question can no longer be called off.
    deleteQuestion().button("nobutton").disarm();
    overlay().hideSpinnerAtOnce();
    overlay().showSpinner();
    deleteQuestion().slideOut(Side::left);
    m_list.listPanel().slideOut(Side::left).then([this, mindmapdelete] {
        // The list restarts on the reply, so it does not ask for the new total before the delete
        // has been answered.
        request("mindmapdeletea.php", state().groupForm().add("mindmapnumber", mindmapdelete))
            .onDone({&m_list, &PagedList::restart});
    });
}

// The total, the titles and the file names are asked for with this same form, so a map number
// means the same map in each of them.
Form MindMapList::scopeForm() const
{
    Form form = state().groupForm();
    if (classorown != Scope::own)
        form.add("yeargroup",
                 classorown == Scope::wholeClass ? state().yeargroup : state().selectedyeargroup);
    return form;
}
