import QtQuick
import QtWebEngine

// The inside of a WebView. Only this file imports the web engine, and so loads it.
Item {
    id: page

    property alias url: view.url
    property bool hasLoaded: false
    readonly property string paintedMessage: "painted"
    readonly property real zoom: Window.window ? Window.window.stage.scale : 1

    signal painted
    signal failed

    anchors.fill: parent

    // Drawn in the window's own pixels and zoomed, so that it is sharp at any scale of the stage.
    WebEngineView {
        id: view
        width: page.width * page.zoom
        height: page.height * page.zoom
        scale: 1 / page.zoom
        transformOrigin: Item.TopLeft
        zoomFactor: page.zoom
        settings.errorPageEnabled: false

        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus) {
                page.hasLoaded = true
                // The load ends some frames before the page is on the display.
                runJavaScript(`{
                    const after = frames => frames ? requestAnimationFrame(() => after(frames - 1))
                                                   : console.log("${page.paintedMessage}")
                    after(6)
                }`, WebEngineScript.ApplicationWorld)
            } else if (load.status === WebEngineView.LoadFailedStatus
                       // What is no page at all is "stopped", but so is a page that is left by a link.
                       || (load.status === WebEngineView.LoadStoppedStatus && !page.hasLoaded)) {
                page.failed()
            }
        }
        onJavaScriptConsoleMessage: (level, message) => {
            if (message === page.paintedMessage)
                page.painted()
        }
        onRenderProcessTerminated: page.failed()
        onContextMenuRequested: request => request.accepted = true
    }
}
