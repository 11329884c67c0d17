/*
 * Turns the nodes that AccessibleTree works out from the view into objects Qt's accessibility
 * layer can hold, and sends events as the selection moves. A node object stores no text or
 * geometry: each query describes the element afresh. InterfaceFor makes these objects on demand
 * and keeps their ids in one map keyed by element, and the element's destroyed hook drops them.
 * The tab list has no element, so the view's own object owns it. InstallBinderAccessibility must
 * run before Qt makes an object for a view, since InterfaceFor and AnnounceBinderChanges expect
 * that object to be a BinderInterface.
 */
#include "binder/accessible_binder.h"

#include "binder/accessible_tree.h"
#include "binder/element.h"
#include "binder/tessarine_view.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <map>

namespace {

// Clicks the view at `point` with `button` once the current request has been answered: a click may open a
// menu or a sheet, which must not wait inside the bus call that asked for it.
void PostClick(CTessarineView* view, QPoint point, Qt::MouseButton button) {
    // The view is the timer's context, so a click still waiting when the view is destroyed is
    // dropped with it.
    QTimer::singleShot(0, view, [view, point, button] {
        const QPointF local(view->ToWidget(point));
        const QPointF global(view->mapToGlobal(local));
        // The press lists the button as held and the release lists none, because Qt reports the
        // buttons as they stand after the event.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    });
}

QPoint Middle(const Rect& rect) {
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// The accessible objects made for elements, so that each is made once and dropped with its element.
std::multimap<const Element*, QAccessible::Id>& Made() {
    // One element can own several entries: one for itself and one for each of its parts that was
    // asked for.
    static std::multimap<const Element*, QAccessible::Id> made;
    return made;
}

// The pointer serves only as a key here and is not followed. Were the entries left behind, a new
// element at the same address would be given the old one's objects.
void ForgetElement(const Element* element) {
    auto& made = Made();
    const auto [from, to] = made.equal_range(element);
    std::vector<QAccessible::Id> ids;
    for (auto it = from; it != to; ++it)
        ids.push_back(it->second);
    // The ids are copied and the entries erased before anything is deleted, so the map holds no
    // dead id while the objects go.
    made.erase(from, to);
    for (QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* InterfaceFor(CTessarineView* view, const AccessibleNode& node);
int IndexIn(const std::vector<AccessibleNode>& nodes, const QAccessibleInterface* child);
QAccessibleInterface* ChildAtPoint(const QAccessibleInterface& parent, int x, int y);

// A tab, the tab list, or what an element or one of its parts describes.
class NodeInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    NodeInterface(CTessarineView* view, const AccessibleNode& node) : view_(view), node_(node) {}

    const AccessibleNode& Node() const { return node_; }

    // An object can outlive its part: when a month of 31 days gives way to one of 30, the object
    // for part 30 finds no such part, gets no role and turns invalid while its element lives on.
    bool isValid() const override {
        return view_ && (node_.IsTabList() || Describe().role != QAccessible::NoRole);
    }
    // With no QObject behind it, Qt can find this object only through the id it was registered
    // under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        if (!view_)
            return nullptr;
        AccessibleNode parent;
        // Nodes hold no link upwards, so the parent is searched for from the top. A node that no
        // other node lists belongs directly to the view.
        if (AccessibleTree::FindParent(*view_, node_, parent))
            return InterfaceFor(view_, parent);
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int index) const override {
        const std::vector<AccessibleNode> children = Children();
        if (index < 0 || index >= int(children.size()))
            return nullptr;
        return InterfaceFor(view_, children[size_t(index)]);
    }
    int childCount() const override { return int(Children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override { return IndexIn(Children(), child); }
    QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return Describe().name;
        if (kind == QAccessible::Description)
            return Describe().description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_)
            return {};
        const QRect local = view_->ToWidget(AccessibleTree::Extent(*view_, node_));
        // Only the corner is mapped to the screen; the size is already in widget units.
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return Describe().role; }
    QAccessible::State state() const override {
        QAccessible::State state = Describe().state;
        if (!view_)
            return state;
        AccessibleNode focus;
        // Focus is added here because it depends on the view holding the keyboard focus as well as
        // on the selection. A selected line in an unfocused window is selected but not focused.
        state.focused = view_->hasFocus() && AccessibleTree::FocusNode(*view_, focus) && focus == node_;
        return state;
    }

    // Qt finds the actions through this method. The cast matters because the action interface is a
    // second base class and may lie at another address than the object itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        const AccessibleDescription description = Describe();
        QStringList names;
        if (description.press)
            names << pressAction();
        if (description.menu)
            names << showMenuAction();
        if (!description.toggle.IsEmpty())
            names << toggleAction();
        return names;
    }
    void doAction(const QString& name) override {
        // The actions are worked out again, so a request for one that has gone since the names
        // were read does nothing.
        if (!view_ || !actionNames().contains(name))
            return;
        // A toggle clicks the middle of the checkbox, while press and menu click the middle of the
        // whole node. Parts describe neither a menu nor a checkbox, so they only ever get the left
        // click.
        if (name == toggleAction())
            PostClick(view_, Middle(Describe().toggle), Qt::LeftButton);
        else
            PostClick(view_, Middle(AccessibleTree::Extent(*view_, node_)),
                      name == showMenuAction() ? Qt::RightButton : Qt::LeftButton);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleDescription Describe() const {
        return view_ ? AccessibleTree::Describe(*view_, node_) : AccessibleDescription();
    }
    std::vector<AccessibleNode> Children() const {
        return view_ ? AccessibleTree::ChildrenOf(*view_, node_) : std::vector<AccessibleNode>();
    }

    // Becomes null when the view is destroyed, which is what the tests of view_ above rely on.
    QPointer<CTessarineView> view_;
    AccessibleNode node_;
};

// Where `child` stands among `nodes`; -1 when it is none of them.
int IndexIn(const std::vector<AccessibleNode>& nodes, const QAccessibleInterface* child) {
    // The caller may pass an object of some other kind, for which the cast gives null and the
    // answer is -1.
    const auto* node = dynamic_cast<const NodeInterface*>(child);
    if (!node)
        return -1;
    const auto it = std::find(nodes.begin(), nodes.end(), node->Node());
    return it == nodes.end() ? -1 : int(it - nodes.begin());
}

// The first child of `parent` whose rectangle holds the screen point.
QAccessibleInterface* ChildAtPoint(const QAccessibleInterface& parent, int x, int y) {
    // Where rectangles overlap, the child listed first wins. A child can be null when the tab list
    // has no view object to come from.
    for (int i = 0; i < parent.childCount(); ++i)
        if (QAccessibleInterface* candidate = parent.child(i); candidate && candidate->rect().contains(x, y))
            return candidate;
    return nullptr;
}

// The view: its children are the tab list and what the pages and the calendar strip expose.
class BinderInterface : public QAccessibleWidget {
public:
    explicit BinderInterface(CTessarineView* view) : QAccessibleWidget(view, QAccessible::Client) {}
    ~BinderInterface() override {
        // The tab list is not in the map of made objects, so no element's end would free it.
        if (tabList_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tabList_));
    }

    CTessarineView* View() const { return static_cast<CTessarineView*>(widget()); }
    QAccessibleInterface* TabList() {
        if (!tabList_) {
            tabList_ = new NodeInterface(View(), {nullptr, AccessibleNode::kTabList});
            QAccessible::registerAccessibleInterface(tabList_);
        }
        return tabList_;
    }

    int childCount() const override { return int(AccessibleTree::TopNodes(*View()).size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<AccessibleNode> nodes = AccessibleTree::TopNodes(*View());
        if (index < 0 || index >= int(nodes.size()))
            return nullptr;
        return InterfaceFor(View(), nodes[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(AccessibleTree::TopNodes(*View()), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }
    QAccessibleInterface* focusChild() const override {
        AccessibleNode focus;
        // This names the selected node even while the view lacks the keyboard focus; the node's
        // own state tells the two cases apart.
        return AccessibleTree::FocusNode(*View(), focus) ? InterfaceFor(View(), focus) : nullptr;
    }

    // What was announced last, to tell a move of the selection from a change on the selected object.
    struct Announced {
        AccessibleNode node;
        QString name;
        QAccessible::State state;
        bool valid = false;
    };
    // Kept with the view's object, so that each view compares against its own last announcement.
    Announced& LastAnnounced() { return announced_; }

private:
    NodeInterface* tabList_ = nullptr;
    Announced announced_;
};

// Gives back the same object for the same node for as long as its element lives, so that a
// client's reference keeps its meaning from one query to the next.
QAccessibleInterface* InterfaceFor(CTessarineView* view, const AccessibleNode& node) {
    if (node.IsTabList()) {
        auto* binder = dynamic_cast<BinderInterface*>(QAccessible::queryAccessibleInterface(view));
        return binder ? binder->TabList() : nullptr;
    }
    auto& made = Made();
    const auto [from, to] = made.equal_range(node.element);
    for (auto it = from; it != to; ++it) {
        // The static cast holds because this function alone fills the map, and only with node
        // objects. An id Qt no longer knows gives null, and a new object is made below.
        auto* existing = static_cast<NodeInterface*>(QAccessible::accessibleInterface(it->second));
        if (existing && existing->Node() == node)
            return existing;
    }
    auto* created = new NodeInterface(view, node);
    // Registering hands the object to Qt, which deletes it when ForgetElement gives the id back.
    made.emplace(node.element, QAccessible::registerAccessibleInterface(created));
    return created;
}

QAccessibleInterface* BinderFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<CTessarineView*>(object))
        return new BinderInterface(view);
    // Null lets Qt go on to its other factories for objects that are not planner views.
    return nullptr;
}

// True when the two states differ; `changed` holds what did.
bool StatesDiffer(QAccessible::State before, QAccessible::State after, QAccessible::State& changed) {
    changed.selected = before.selected != after.selected;
    changed.checked = before.checked != after.checked;
    // Focus is left out because its moves are sent as events of their own. Ticking a selected line
    // gives checked set and selected clear.
    changed.focused = false;
    return changed.selected || changed.checked;
}

} // namespace

void InstallBinderAccessibility() {
    // The static's initialiser runs once however often this is called, so the factory is not
    // installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(BinderFactory);
        Element::SetDestroyedHook(ForgetElement);
        return true;
    }();
    (void)installed;
}

void AnnounceBinderChanges(CTessarineView* view) {
    // Describing the tree is work done for nobody when no client listens, so this comes first.
    if (!QAccessible::isActive())
        return;
    auto* binder = dynamic_cast<BinderInterface*>(QAccessible::queryAccessibleInterface(view));
    AccessibleNode focus;
    if (!binder || !AccessibleTree::FocusNode(*view, focus))
        return;
    QAccessibleInterface* target = InterfaceFor(view, focus);
    const AccessibleDescription now = AccessibleTree::Describe(*view, focus);
    BinderInterface::Announced& last = binder->LastAnnounced();
    // A copy, because `last` refers to the stored record that the next line overwrites.
    const BinderInterface::Announced before = last;
    last = {focus, now.name, now.state, true};
    // On a first call or a move, at most the focus event goes out: comparing the names and states
    // of two different objects would report changes that never happened. The move is recorded even
    // when the view lacks the focus.
    if (!before.valid || before.node != focus) {
        if (view->hasFocus()) {
            QAccessibleEvent event(target, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
        return;
    }
    if (before.name != now.name) {
        QAccessibleEvent event(target, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (QAccessible::State changed; StatesDiffer(before.state, now.state, changed)) {
        QAccessibleStateChangeEvent event(target, changed);
        QAccessible::updateAccessibility(&event);
    }
}
