#pragma once
// Pooled Writers, so that senders do not allocate a buffer per call.
//
//   auto w = BufferPool::instance().acquire();
//   w->write_int32(5);
//   send_request(hash, *w);
//   // the writer returns to the pool, wiped (its bytes zeroed), when w goes out of scope

#include <memory>
#include <vector>

#include "platform/net/codec.h"

namespace platform::net {

class BufferPool {
 public:
  class Lease {
   public:
    Lease(BufferPool& pool, std::unique_ptr<Writer> w) : pool_(&pool), writer_(std::move(w)) {}
    Lease(Lease&& o) noexcept = default;
    Lease& operator=(Lease&& o) noexcept {
      if (this != &o) {
        release();
        pool_ = o.pool_;
        writer_ = std::move(o.writer_);
      }
      return *this;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { release(); }

    Writer& operator*() const { return *writer_; }
    Writer* operator->() const { return writer_.get(); }
    Writer& writer() const { return *writer_; }

   private:
    void release() {
      if (writer_) pool_->release(std::move(writer_));
    }
    BufferPool* pool_;
    std::unique_ptr<Writer> writer_;
  };

  // Writers keep at most this capacity when they return; bigger ones are dropped.
  static constexpr size_t kKeepCapacity = 64 * 1024;
  static constexpr size_t kInitialCapacity = 256;

  Lease acquire();
  size_t idle() const { return free_.size(); }

  // One pool per thread: the frame loop's thread uses it for every sender, and a server running
  // on another thread (tests) gets its own without locking.
  static BufferPool& instance();

 private:
  void release(std::unique_ptr<Writer> w);
  std::vector<std::unique_ptr<Writer>> free_;
};

}  // namespace platform::net
