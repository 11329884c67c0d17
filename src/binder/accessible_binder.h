#pragma once
// The planner's view as assistive technology sees it (through Qt's AT-SPI bridge): one accessible object
// for each tab, page, day, line, strip day and index letter the binder draws, with their states and the
// clicks they stand for, and focus and state announcements as the selection moves.
class CTessarineView;

// Registers the factory that gives every planner view its accessible tree; once is enough.
void InstallBinderAccessibility();
// Tells assistive technology where the selection went, or what changed on the selected object, since the
// last call (after input, a page turn or a change of the records). Nothing while none listens.
void AnnounceBinderChanges(CTessarineView* view);
