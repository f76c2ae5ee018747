# Shortcuts for where make exists: the scripts do the work (and install what is missing).
export JOBS

.PHONY: run test deps

deps:
	@tools/install-deps.sh --checks

run:
	./run.sh

test:
	./test.sh
