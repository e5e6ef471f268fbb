#pragma once
// A pop-up menu of its own (one opened by the right button or a link's menu key, not from a
// menu bar) is a window whose accessibility interface names the application as its parent,
// while the toolkit's application interface lists no pop-up windows among its children. A
// screen reader walking the tree down from the application therefore never meets such a
// menu while it is open, and cannot place the item that has the focus. The application's
// interface installed here lists the open pop-up menus after the windows.

namespace morx {

// Installs, once, the application interface that lists open pop-up menus. It must come
// before anything asks for the application's interface (a screen reader's first question
// does), so the application object and every window that opens a pop-up menu call it first.
void ExposeOpenPopUpMenus();

}  // namespace morx
