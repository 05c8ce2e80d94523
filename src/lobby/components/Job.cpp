/*
 * Binds a job to its owner through a lease that holds the job strongly; cancelling the lease
 * removes the job, and removing the job releases the lease.
 */
#include "lobby/components/Job.h"

namespace solvenna::lobby {

/// The owner's hold on a job.
class Job::Lease final : public Registration {
public:
    Lease(Owner owner, Job& job) : Registration(owner), job_(job) {}

    void release() {
        finish();
        job_.reset();
    }

private:
    void onCancel() override { job_->remove(); }

    Ref<Job> job_;
};

Job::Job(Owner owner) : lease_(make<Lease>(owner, *this)) {
    // With an inactive lease the job starts out removed.
    if (!lease_->isActive())
        Job::remove();
}

void Job::remove() {
    lease_->release();
    BaseObject::remove();
}

} // namespace solvenna::lobby
