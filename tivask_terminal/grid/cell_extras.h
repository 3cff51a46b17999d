#pragma once
// The rare parts of a cell (combining characters, hyperlink, inline content
// link, underline colour, image fragment) live in a shared, reference-counted
// record that most cells do not have. Records are copy-on-write: a holder of
// the only reference may change it in place, any other first copies it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

struct Hyperlink {
  std::string id;
  std::string uri;
  bool id_from_program = false;
  bool operator==(const Hyperlink&) const = default;
};

// Content shown in place of terminal rows; the inline content module defines it.
struct InlineContentEntry;

struct InlineContentLink {
  std::shared_ptr<InlineContentEntry> entry;
  uint64_t serial = 0;  // identifies the entry across copies
  uint16_t row = 0;
  bool operator==(const InlineContentLink& o) const {
    return row == o.row && (entry == o.entry || serial == o.serial);
  }
};

// An inline image kept alive by the cells that show it; the image store
// implements it.
class ImageHandle {
 public:
  virtual ~ImageHandle() = default;
  virtual bool alive() const = 0;
};

// One kitty graphics placement; live while the placement exists.
class KittyPlacement {
 public:
  virtual ~KittyPlacement() = default;
  virtual bool live() const = 0;
};

struct CellImage {
  std::shared_ptr<ImageHandle> image;
  uint64_t column = 0;  // fragment position inside the image, in cells
  uint64_t row = 0;
  std::shared_ptr<KittyPlacement> placement;
};

struct CellExtras {
  std::vector<char32_t> zerowidth;
  std::shared_ptr<const Hyperlink> hyperlink;
  std::optional<InlineContentLink> inline_link;
  std::optional<Color> underline_color;
  // Present for cells covered by an inline image; the fields above are then
  // the cell's other extras.
  std::optional<CellImage> image;

  bool plain_empty() const {
    return zerowidth.empty() && !hyperlink && !inline_link && !underline_color;
  }
  bool empty() const { return plain_empty() && !image; }
};

// Intrusive shared reference to a CellExtras record: one pointer wide, so a
// cell stays small.
class ExtrasRef {
 public:
  ExtrasRef() = default;
  explicit ExtrasRef(CellExtras extras) : node_(new Node{std::move(extras), {1}}) {}
  ExtrasRef(const ExtrasRef& o) noexcept : node_(o.node_) { retain(); }
  ExtrasRef(ExtrasRef&& o) noexcept : node_(o.node_) { o.node_ = nullptr; }
  ExtrasRef& operator=(const ExtrasRef& o) noexcept {
    if (node_ != o.node_) {
      release();
      node_ = o.node_;
      retain();
    }
    return *this;
  }
  ExtrasRef& operator=(ExtrasRef&& o) noexcept {
    if (this != &o) {
      release();
      node_ = o.node_;
      o.node_ = nullptr;
    }
    return *this;
  }
  ~ExtrasRef() { release(); }

  explicit operator bool() const { return node_ != nullptr; }
  const CellExtras* get() const { return node_ ? &node_->extras : nullptr; }
  const CellExtras* operator->() const { return get(); }
  bool same(const ExtrasRef& o) const { return node_ == o.node_; }
  long use_count() const { return node_ ? node_->refs.load(std::memory_order_relaxed) : 0; }

  void reset() {
    release();
    node_ = nullptr;
  }

  // A record this reference alone holds, created empty or copied when shared.
  CellExtras& make_mut() {
    if (!node_) {
      node_ = new Node{CellExtras{}, {1}};
    } else if (node_->refs.load(std::memory_order_acquire) != 1) {
      Node* copy = new Node{node_->extras, {1}};
      release();
      node_ = copy;
    }
    return node_->extras;
  }

 private:
  struct Node {
    CellExtras extras;
    std::atomic<long> refs;
  };
  void retain() {
    if (node_) node_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  void release() {
    if (node_ && node_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
  }
  Node* node_ = nullptr;
};

}  // namespace tivask::terminal
