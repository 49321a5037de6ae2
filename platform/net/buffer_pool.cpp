#include "platform/net/buffer_pool.h"

namespace platform::net {

BufferPool::Lease BufferPool::acquire() {
  if (free_.empty()) return Lease(*this, std::make_unique<Writer>(kInitialCapacity));
  auto w = std::move(free_.back());
  free_.pop_back();
  return Lease(*this, std::move(w));
}

void BufferPool::release(std::unique_ptr<Writer> w) {
  w->wipe();  // what the last sender wrote (a password, say) does not stay in the pool
  if (w->capacity() > kKeepCapacity) return;
  free_.push_back(std::move(w));
}

BufferPool& BufferPool::instance() {
  thread_local BufferPool pool;
  return pool;
}

}  // namespace platform::net
