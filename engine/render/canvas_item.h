#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/draw_list.h"

namespace engine {

class CanvasLayer;
class Material;

// Base of everything drawn: 2D nodes, and the interface's controls. An item draws what its
// `_draw` hook records (see DrawList) in its own coordinates; the recording is kept and drawn
// every frame, through the item's global transform and colours, until `queue_redraw` asks for a
// new one. Subclasses call `queue_redraw` whenever something their drawing depends on changes.
//
// Items form chains through their parents: an item's transform, `modulate` and visibility apply
// to the items below it. A parent that is no canvas item (a plain Node) starts a new chain; a
// CanvasLayer above puts the chain on that layer's screen-space canvas, else it is drawn in the
// world, seen through the current camera.
//
// Draw order: layers by number, then items by effective z index, then in tree order (a parent
// before its children, children in order). The engine owns nothing here beyond the usual node
// ownership; a material is shared with whoever else holds it.
class CanvasItem : public Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    explicit CanvasItem(std::string name = "CanvasItem");

    // ---- visibility
    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible, and so is every item up the chain (and its canvas layer).
    bool is_visible_in_tree() const;
    // Emitted when `is_visible_in_tree` may have changed: on the item whose `visible` changed
    // and on the visible items below it.
    Signal<> visibility_changed;

    // ---- colours: `modulate` tints the item and the items below it, `self_modulate` the item
    // alone; alpha included.
    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& color) { modulate_ = color; }
    const Color& get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& color) { self_modulate_ = color; }
    // The product of the modulates up the chain (self_modulate not included).
    Color get_global_modulate() const;

    // ---- depth: higher z is drawn later; relative z adds the parent item's effective z.
    int get_z_index() const { return z_index_; }
    void set_z_index(int z);
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    int get_effective_z_index() const;

    // ---- transforms
    // The item's own transform relative to its parent item: identity here, set by subclasses.
    virtual Transform2D get_transform() const { return {}; }
    // From the item's coordinates to its canvas's (the world, or its canvas layer's).
    Transform2D get_global_transform() const;
    // For callers about to read many items' global transforms in a row (the physics world after
    // a step's moves): starts fetching what the reading touches, the type's table and the
    // transform's flags with the local transform beside them.
    void prefetch_global_transform() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&global_dirty_);
        __builtin_prefetch(reinterpret_cast<const char*>(&global_) + 64);
    }
    // From the item's coordinates to logical screen coordinates (camera or layer included).
    Transform2D get_screen_transform() const;
    // The nearest canvas layer above the item, or null for the world canvas.
    CanvasLayer* get_canvas_layer() const;

    // ---- drawing
    void queue_redraw() { redraw_ = true; }
    bool is_redraw_queued() const { return redraw_; }
    // The item's recorded drawing, recorded anew first when a redraw was asked for.
    const DrawList& draw_list();
    // Grows each time the drawing is recorded anew: with the item, it names one recording.
    uint64_t drawing_version() const { return drawing_version_; }
    const std::shared_ptr<Material>& get_material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Whether the item clips, and to what: an item that clips is drawn, with every item below
    // it, only inside `rect` (its own coordinates; the screen-aligned box around it when the
    // item is turned). Items do not clip unless a subclass says so.
    virtual bool get_clip_rect(Rect2& rect) const {
        (void)rect;
        return false;
    }

protected:
    // Records what the item draws, in its own coordinates.
    virtual void _draw(DrawList& /*draw*/) {}
    // Subclasses call this whenever `get_transform` changes.
    void transform_changed();
    // For items whose global transform is seldom asked for (collision shapes): it is worked out
    // on each ask instead of kept, so a parent's change need not visit the item unless items
    // below it keep theirs. Called from constructors only.
    void work_out_global_on_ask() { global_on_ask_ = true; }
    // Told when the global transform may have changed: each time a kept one goes stale, and at
    // every change for one worked out on ask. `own` when the item's own transform changed
    // rather than one above it: the item's parent is then left as it was, so reading the new
    // global transform there is safe. A plain function kept beside the transform rather than a
    // virtual one, so that a move reads no other part of the node; set from constructors.
    using GlobalChangeHook = void (*)(CanvasItem& item, bool own);
    void on_global_transform_change(GlobalChangeHook hook) { global_hook_ = hook; }
    // The global transform from a local one the caller has at hand (the item's own), kept as
    // get_global_transform would keep it.
    const Transform2D& keep_global_transform(const Transform2D& local) const;
    // The canvas item above, kept while in the tree (no cast on each ask); null for none.
    CanvasItem* parent_item() const;

    void enter_tree_internal() override;
    void exit_tree_internal() override;

private:
    void mark_global_dirty(bool own);
    // Whether a parent's change must visit the item: it keeps its global transform, or items
    // below it keep theirs.
    bool needs_visits() const { return !global_on_ask_ || !child_items_.empty(); }
    void attach_child_item(CanvasItem* child);
    void detach_child_item(CanvasItem* child);
    void propagate_visibility_changed();

    DrawList draw_list_;
    uint64_t drawing_version_ = 0;
    std::shared_ptr<Material> material_;
    Color modulate_ = colors::WHITE;
    Color self_modulate_ = colors::WHITE;
    int z_index_ = 0;
    bool z_relative_ = true;
    bool visible_ = true;
    bool redraw_ = true;
    // Last, next to a subclass's transform: what every moving item touches each step.
    mutable bool global_dirty_ = true;
    bool global_on_ask_ = false;
    // The node's own "inside the tree", kept here too so that a move reads one place.
    bool inside_tree_ = false;
    mutable Transform2D global_;
    // While in the tree: the parent when it is a canvas item, and the children that are and
    // need its visits, in no particular order (a visit only marks), each knowing its place
    // there so that leaving takes no search.
    CanvasItem* parent_item_ = nullptr;
    std::vector<CanvasItem*> child_items_;
    uint32_t item_slot_ = 0;
    GlobalChangeHook global_hook_ = nullptr;
};

}  // namespace engine
