/*
 * Works out an item's transform, tint, depth, visibility and recording from its own values and
 * those above it. Global transforms are kept lazily: transform_changed marks the item and those
 * below it that need visits, and the next get_global_transform recomputes through the parents.
 * Entering the tree links items for these marking walks, and leaving it unlinks them. Recordings
 * are kept in a similar way, with queue_redraw setting a flag that draw_list clears.
 */
#include "engine/render/canvas_item.h"

#include <algorithm>
#include <iterator>

#include "engine/render/canvas_layer.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

CanvasItem* as_item(Node* node) {
    return node ? node->as_tagged<CanvasItem>(NODE_TAG_CANVAS_ITEM) : nullptr;
}

}  // namespace

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) { add_tag(NODE_TAG_CANVAS_ITEM); }

CanvasItem* CanvasItem::parent_item() const {
    return inside_tree_ ? parent_item_ : as_item(get_parent());
}

void CanvasItem::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (visible) queue_redraw();
    propagate_visibility_changed();
}

void CanvasItem::propagate_visibility_changed() {
    visibility_changed.emit();
    for (size_t i = 0; i < get_child_count(); ++i) {
        auto* child = as_item(get_child(i));
        // A hidden child ends the walk: it and the items below it were invisible before the change
        // and still are.
        if (child && child->visible_) child->propagate_visibility_changed();
    }
}

bool CanvasItem::is_visible_in_tree() const {
    const CanvasItem* item = this;
    for (; item; item = item->parent_item()) {
        if (!item->visible_) return false;
        if (!item->parent_item()) break;
    }
    CanvasLayer* layer = get_canvas_layer();
    return !layer || layer->is_visible();
}

Color CanvasItem::get_global_modulate() const {
    Color c = modulate_;
    for (const CanvasItem* p = parent_item(); p; p = p->parent_item()) c = p->modulate_ * c;
    return c;
}

void CanvasItem::set_z_index(int z) { z_index_ = std::clamp(z, Z_MIN, Z_MAX); }

int CanvasItem::get_effective_z_index() const {
    int z = z_index_;
    if (z_relative_) {
        if (const CanvasItem* p = parent_item()) z += p->get_effective_z_index();
    }
    // Clamped at each level, not just at the end: under a parent at 4000, a child with 200 gets
    // 4096, and a relative grandchild with -100 then gets 3996.
    return std::clamp(z, Z_MIN, Z_MAX);
}

const Transform2D& CanvasItem::keep_global_transform(const Transform2D& local) const {
    // Written in place either way, so that the caller reads it there; one worked out on ask
    // never trusts it.
    if (const CanvasItem* p = parent_item()) {
        // Asking the parent also refreshes stale transforms above, so that no item is left clean
        // under a stale one; mark_global_dirty stops early on the strength of that.
        global_ = p->get_global_transform() * local;
    } else {
        global_ = local;
    }
    if (!global_on_ask_) global_dirty_ = false;
    return global_;
}

Transform2D CanvasItem::get_global_transform() const {
    if (global_dirty_ || global_on_ask_) return keep_global_transform(get_transform());
    return global_;
}

Transform2D CanvasItem::get_screen_transform() const {
    if (CanvasLayer* layer = get_canvas_layer())
        return layer->get_transform() * get_global_transform();
    if (!is_inside_tree()) return get_global_transform();
    return require<Screen>().get_canvas_transform() * get_global_transform();
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (auto* layer = n->as_tagged<CanvasLayer>(NODE_TAG_CANVAS_LAYER)) return layer;
    }
    return nullptr;
}

const DrawList& CanvasItem::draw_list() {
    if (redraw_) {
        // Cleared before _draw runs, so a queue_redraw made while recording survives and brings a
        // new recording on the next call.
        redraw_ = false;
        ++drawing_version_;
        draw_list_.clear();
        _draw(draw_list_);
    }
    return draw_list_;
}

void CanvasItem::transform_changed() { mark_global_dirty(true); }

void CanvasItem::mark_global_dirty(bool own) {
    // A clean item has clean ancestors, so an item already dirty has dirty descendants.
    if (!global_on_ask_) {
        if (global_dirty_) return;
        global_dirty_ = true;
    }
    if (global_hook_) global_hook_(*this, own);
    if (!inside_tree_) {
        for (size_t i = 0; i < get_child_count(); ++i) {
            if (auto* child = as_item(get_child(i))) child->mark_global_dirty(false);
        }
        return;
    }
    // The children lie apart on the heap: all are fetched at once before they are marked.
    for (const CanvasItem* child : child_items_) __builtin_prefetch(&child->global_dirty_);
    for (CanvasItem* child : child_items_) child->mark_global_dirty(false);
}

void CanvasItem::attach_child_item(CanvasItem* child) {
    // Taken before the child is added: an item worked out on ask starts to need visits with its
    // first listed child, and must then be listed with its own parent, and so on upwards.
    const bool visited = needs_visits();
    child->item_slot_ = static_cast<uint32_t>(child_items_.size());
    child_items_.push_back(child);
    if (!visited && parent_item_) parent_item_->attach_child_item(this);
}

void CanvasItem::detach_child_item(CanvasItem* child) {
    // The last one takes the leaving one's place.
    const uint32_t slot = child->item_slot_;
    // A child that is not listed here leaves the list as it is. With A, B, C listed and B leaving,
    // C moves to slot 1.
    if (slot < child_items_.size() && child_items_[slot] == child) {
        CanvasItem* last = child_items_.back();
        child_items_[slot] = last;
        last->item_slot_ = slot;
        child_items_.pop_back();
    }
    if (!needs_visits() && parent_item_) parent_item_->detach_child_item(this);
}

void CanvasItem::enter_tree_internal() {
    Node::enter_tree_internal();
    inside_tree_ = true;
    parent_item_ = as_item(get_parent());
    // An item worked out on ask with nothing listed below it stays out of the parent's list;
    // attach_child_item adds it once a child needs visits.
    if (parent_item_ && needs_visits()) parent_item_->attach_child_item(this);
    global_dirty_ = true;
    queue_redraw();
}

void CanvasItem::exit_tree_internal() {
    if (parent_item_ && needs_visits()) parent_item_->detach_child_item(this);
    parent_item_ = nullptr;
    inside_tree_ = false;
    global_dirty_ = true;
    Node::exit_tree_internal();
}

}  // namespace engine
