"""Reading the art sources: a JSON file of the repository, or a clear stop of the asset build."""
import json
import os


def load_json(root, rel):
    p = os.path.join(root, rel)
    try:
        with open(p) as fh:
            return json.load(fh)
    except OSError:
        raise SystemExit('asset build failed: missing source %s' % p)
    except ValueError as e:
        raise SystemExit('asset build failed: broken JSON in %s: %s' % (p, e))
